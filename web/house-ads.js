// The game's own advertising, drawn as HTML over the canvas: a banner strip at the bottom
// centre, a full-screen interstitial with a close button, a short video card that can be closed
// once its countdown ends, and the rating dialog. It answers the engine as an ad network's SDK
// would (asynchronously, through the engine's exported functions), so a real SDK can take its
// place behind the same calls. Nothing is fetched, but like a network's ads these arrive only
// while the browser is online.
(function (global) {
  'use strict';

  // The answers, as the engine numbers them (the page checks them against the engine).
  const AD = { Received: 0, Failed: 1, Presented: 2, Dismissed: 3 };
  const VIDEO = { Filled: 0, NotFilled: 1, Opened: 2, Closed: 3 };
  const RATING = { Rate: 0, Later: 1, Never: 2 };
  const ANSWER_MS = 300;
  // The ads' words, in the language the game speaks.
  const text = (id) => (global.SrTexts ? global.SrTexts.text(id) : id);

  function engine(name, types, args) {
    const M = global.Module;
    if (M && M.calledRun && M.ccall) M.ccall(name, null, types, args);
  }
  const banner = (request, event, reason) =>
    engine('sr_banner_event', ['number', 'number', 'string'], [request, event, reason || '']);
  const interstitial = (request, event, reason) =>
    engine('sr_interstitial_event', ['number', 'number', 'string'], [request, event, reason || '']);
  const video = (request, event) => engine('sr_video_event', ['number', 'number'], [request, event]);
  const rating = (answer) => engine('sr_rating_answer', ['number'], [answer]);

  function online() {
    return global.navigator.onLine !== false;
  }

  function element(tag, className, text) {
    const e = global.document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function button(className, text, onClick) {
    const b = element('button', className, text);
    b.type = 'button';
    b.addEventListener('click', onClick);
    return b;
  }

  function remove(id) {
    const e = global.document.getElementById(id);
    if (e) e.remove();
  }

  // An answer on its way; a later request or a destroy stops it.
  let bannerTimer = null;

  function showBanner(request, smart) {
    destroyBanner();
    bannerTimer = setTimeout(() => {
      bannerTimer = null;
      if (!online()) return banner(request, AD.Failed, 'offline');
      const strip = element('div', `sr-banner ${smart ? 'sr-banner-smart' : 'sr-banner-standard'}`,
        text('ads.banner'));
      strip.id = 'sr-banner';
      global.document.body.appendChild(strip);
      global.dispatchEvent(new global.Event('sr-layout'));
      banner(request, AD.Received);
    }, ANSWER_MS);
  }

  function destroyBanner() {
    clearTimeout(bannerTimer);
    bannerTimer = null;
    if (global.document.getElementById('sr-banner')) {
      remove('sr-banner');
      global.dispatchEvent(new global.Event('sr-layout'));
    }
  }

  function loadInterstitial(request) {
    setTimeout(() => {
      if (online()) interstitial(request, AD.Received);
      else interstitial(request, AD.Failed, 'offline');
    }, ANSWER_MS);
  }

  function showInterstitial(request) {
    remove('sr-interstitial');
    const card = element('div', 'sr-overlay sr-interstitial');
    card.id = 'sr-interstitial';
    card.append(element('div', 'sr-title', text('ads.interstitial')),
      element('div', 'sr-line', text('ads.interstitial.line')),
      button('sr-close', '\u00d7', () => {
        card.remove();
        interstitial(request, AD.Dismissed);
      }));
    card.querySelector('.sr-close').setAttribute('aria-label', text('button.close'));
    global.document.body.appendChild(card);
    setTimeout(() => interstitial(request, AD.Presented), 0);
  }

  function requestVideo(request) {
    setTimeout(() => video(request, online() ? VIDEO.Filled : VIDEO.NotFilled), ANSWER_MS);
  }

  // The card counts down `seconds`, then offers its close button.
  function showVideo(id, seconds) {
    remove('sr-video');
    const card = element('div', 'sr-overlay sr-video');
    card.id = 'sr-video';
    const count = element('div', 'sr-countdown');
    const close = button('sr-close sr-video-close', text('button.close'), () => {
      card.remove();
      video(id, VIDEO.Closed);
    });
    close.hidden = true;
    card.append(element('div', 'sr-title', text('ads.video')), count, close);
    global.document.body.appendChild(card);
    let left = Math.max(0, Math.ceil(seconds));
    const tick = () => {
      count.textContent = left > 0 ? String(left) : '';
      if (left === 0) {
        close.hidden = false;
        return;
      }
      left -= 1;
      setTimeout(tick, 1000);
    };
    tick();
    setTimeout(() => video(id, VIDEO.Opened), 0);
  }

  // texts: {title, message, rate, later, never}.
  function showRating(texts) {
    remove('sr-rating');
    const dialog = element('div', 'sr-overlay sr-rating');
    dialog.id = 'sr-rating';
    const box = element('div', 'sr-dialog');
    const answer = (n) => () => {
      dialog.remove();
      rating(n);
    };
    box.append(element('div', 'sr-title', texts.title), element('div', 'sr-line', texts.message),
      button('sr-rate', texts.rate, answer(RATING.Rate)),
      button('sr-later', texts.later, answer(RATING.Later)),
      button('sr-never', texts.never, answer(RATING.Never)));
    dialog.appendChild(box);
    global.document.body.appendChild(dialog);
  }

  global.SrHouseAds = {
    showBanner, destroyBanner, loadInterstitial, showInterstitial, requestVideo, showVideo,
    showRating, ANSWERS: { AdAnswer: AD, VideoAnswer: VIDEO, RatingAnswer: RATING },
  };
})(typeof globalThis !== 'undefined' ? globalThis : this);

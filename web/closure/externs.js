/**
 * @fileoverview What the engine's glue reaches of the page's own scripts (web/*.js), declared
 * so that the glue's minifier keeps these names as they are.
 * @externs
 */

/** @const */
var SrHouseAds = {};
SrHouseAds.showBanner = function(request, smart) {};
SrHouseAds.destroyBanner = function() {};
SrHouseAds.loadInterstitial = function(request) {};
SrHouseAds.showInterstitial = function(request) {};
SrHouseAds.requestVideo = function(request) {};
SrHouseAds.showVideo = function(id, seconds) {};
SrHouseAds.showRating = function(texts) {};

/** @record */
function SrRatingTexts() {}
/** @type {string} */ SrRatingTexts.prototype.title;
/** @type {string} */ SrRatingTexts.prototype.message;
/** @type {string} */ SrRatingTexts.prototype.rate;
/** @type {string} */ SrRatingTexts.prototype.later;
/** @type {string} */ SrRatingTexts.prototype.never;

/** @const */
var SrPage = {};
SrPage.keepAwake = function(on) {};
SrPage.open = function(url) {};
SrPage.showQuitCard = function() {};
SrPage.visible = function() {};
SrPage.announce = function(line) {};
SrPage.offersFullScreen = function() {};
SrPage.fullScreen = function() {};
SrPage.setFullScreen = function(on) {};

/** @const */
var SrSound = {};
SrSound.define = function(id, samples, rate) {};
SrSound.renderElsewhere = function(id, name, take) {};
SrSound.play = function(id, loop, fadeIn) {};
SrSound.stopAll = function(fadeOut) {};

/** @const */
var SrStorage = {};
SrStorage.read = function(storage, key) {};
SrStorage.write = function(storage, key, text) {};
SrStorage.remove = function(storage, key) {};
SrStorage.setAside = function(storage, key, text) {};

/** The page's hooks on the module object, set by web/page.js. */
/** @record */
function SrModuleHooks() {}
SrModuleHooks.prototype.srPresent = function(commands, strings) {};
/** @type {boolean} */ SrModuleHooks.prototype.calledRun;

/** What SrStorage.setAside answers. */
/** @record */
function SrAsideResult() {}
/** @type {string|undefined} */ SrAsideResult.prototype.key;
/** @type {string|undefined} */ SrAsideResult.prototype.error;

/** @const */
var SrPictures = {};
SrPictures.indexText = function() {};

/** @const */
var SrFit = {};
SrFit.keepsProportions = function() {};
SrFit.keepProportions = function(on) {};

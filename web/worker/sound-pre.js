// The sound worker's message handler, put before its module's glue: requests wait until the
// module runs, then each is rendered in turn and timed. A request is { id, name, take }; the
// answer is { id, samples, rate, ms } (no samples for a name the worker does not know).
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  const waiting = [];
  let running = false;
  function render(request) {
    const began = performance.now();
    Module.ccall('sr_render_take', null, ['string', 'number'], [request.name, request.take]);
    const { samples, rate } = Module.srTake;
    Module.srTake = null;
    postMessage({ id: request.id, samples, rate, ms: performance.now() - began }, [samples.buffer]);
  }
  Module.onRuntimeInitialized = () => {
    running = true;
    waiting.splice(0).forEach(render);
  };
  self.onmessage = (event) => {
    if (running) render(event.data);
    else waiting.push(event.data);
  };
})();

// The debug build's hooks on the module object, for the browser tests and for developers
// (linked after the engine's glue, so names are quoted for its minifier).
Module['debugState'] = () => ccall('sr_debug_state', 'string', [], []);
Module['viewPoint'] = (path) => ccall('sr_view_point', 'string', ['string'], [path]);
Module['viewAt'] = (x, y) =>
  JSON.parse(ccall('sr_view_at', 'string', ['number', 'number'], [x, y]))['path'];
// Puts the keys of `values` (an object of store values) into the progress store, unwritten.
Module['debugStorePut'] = (values) =>
  ccall('sr_debug_store_put', 'string', ['string'], [JSON.stringify(values)]);
// Runs the game's clock ahead by `ms` milliseconds at once.
Module['debugSkip'] = (ms) => Module['_sr_debug_skip'](ms);
// A request of a platform service in the engine demo (`?demo`).
Module['demoService'] = (command) =>
  ccall('sr_demo_service', 'number', ['string'], [command]) === 1;
// Whether the page's replayer reads the drawing commands as the engine writes them.
Module['replayerMatchesEngine'] = () => window['SrCanvasReplay']['ARGUMENTS'].every(
  (n, op) => n === undefined || Module['_sr_argument_count'](op) === n);

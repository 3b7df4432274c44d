// The page's side of the game: the data folder kept in the browser's storage, the page's lifecycle, and
// the first frame's time. Emscripten puts this before the game's own script.
Module['arguments'] = ['--data-dir', '/data'];

// The saved folder is copied in before the game starts, so the first read finds last visit's save.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tavrin-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('tavrin: the saved data could not be loaded: ' + error);
    removeRunDependency('tavrin-data');
  });
});

// Copies of the folder to the browser's storage, one at a time: a request during a copy runs after it.
(function () {
  var copying = false;
  var again = false;
  Module['tavrinPersisted'] = 0;
  Module['tavrinPersistPending'] = function () { return copying; };
  Module['tavrinPersist'] = function persist() {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('tavrin: the data could not be stored: ' + error);
      else Module['tavrinPersisted']++;
      if (again) { again = false; persist(); }
    });
  };
})();

// A hidden page runs no frame and may be closed without notice: the game hears of it at once, saves what
// is pending, and the folder is copied out.
(function () {
  var hidden = false;
  function setHidden(nowHidden) {
    if (nowHidden === hidden || !Module['calledRun']) return;
    hidden = nowHidden;
    Module['ccall']('tavrin_page_hidden', null, ['number'], [hidden ? 1 : 0]);
    if (hidden) Module['tavrinPersist']();
  }
  document.addEventListener('visibilitychange', function () { setHidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { setHidden(true); });
  window.addEventListener('pageshow', function () { setHidden(document.visibilityState === 'hidden'); });
})();

Module['postRun'] = [].concat(Module['postRun'] || [], function () {
  if (Module['setStatus']) Module['setStatus']('');
  // The main loop's first frame runs in the next animation frame, before this one.
  requestAnimationFrame(function () { Module['tavrinFirstFrameMs'] = performance.now(); });
});

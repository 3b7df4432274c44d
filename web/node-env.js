// The node build runs on the real file system; it sees the real environment too (locale, data folder).
Module['preRun'] = [].concat(Module['preRun'] || [], function () { Object.assign(ENV, process.env); });

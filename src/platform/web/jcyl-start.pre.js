// Before the game's main runs: the page takes the one-tab lock, then copies the saved files from IndexedDB
// into the data folder (/data, in memory). WebStorage.cpp writes them back after each change.
//
// IndexedDB "jcyl", version 1:
//   files  key: the file's name; value {size, chunkSize, chunks}
//   chunks key: [name, index]; value: the bytes of that chunk (chunkSize each, the last one shorter)
//   aside  key: [when, name, index or -1 for the file's record]; a file whose records do not fit together,
//          kept here untouched instead of being loaded
// Every flush writes the changed chunks and the file records of one moment in one transaction, so what the
// database holds is always the folder as it was between two player actions, never a mix.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var web = Module['jcylWeb'] = {
    lockRefused: false, storageRefused: false, storageProblem: '', damaged: [], db: null
  };
  var folder = '/data';

  function takeLock() {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('jcyl-game', { ifAvailable: true }, function (lock) {
        resolve(!!lock);
        // Held while the page lives.
        return lock ? new Promise(function () {}) : undefined;
      }).catch(function () { resolve(true); });
    });
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      var request;
      try {
        request = indexedDB.open('jcyl', 1);
      } catch (e) {
        reject(e);
        return;
      }
      request.onupgradeneeded = function () {
        var db = request.result;
        ['files', 'chunks', 'aside'].forEach(function (name) {
          if (!db.objectStoreNames.contains(name)) db.createObjectStore(name);
        });
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
      request.onblocked = function () { reject(new Error('the database is blocked by another page')); };
    });
  }

  function readAll(db) {
    return new Promise(function (resolve, reject) {
      var tx = db.transaction(['files', 'chunks'], 'readonly');
      var files = {}, chunks = {};
      tx.objectStore('files').openCursor().onsuccess = function (e) {
        var cursor = e.target.result;
        if (!cursor) return;
        files[cursor.key] = cursor.value;
        cursor.continue();
      };
      tx.objectStore('chunks').openCursor().onsuccess = function (e) {
        var cursor = e.target.result;
        if (!cursor) return;
        var key = cursor.key;
        (chunks[key[0]] = chunks[key[0]] || {})[key[1]] = cursor.value;
        cursor.continue();
      };
      tx.oncomplete = function () { resolve({ files: files, chunks: chunks }); };
      tx.onerror = function () { reject(tx.error); };
    });
  }

  // The file's bytes, or null when its records do not fit together.
  function assemble(record, chunks) {
    if (!record || typeof record.size !== 'number' || typeof record.chunkSize !== 'number' ||
        typeof record.chunks !== 'number' || record.size < 0 || record.chunkSize <= 0 ||
        record.chunks !== Math.ceil(record.size / record.chunkSize)) return null;
    var bytes = new Uint8Array(record.size);
    for (var i = 0; i < record.chunks; ++i) {
      var chunk = chunks && chunks[i];
      var length = Math.min(record.chunkSize, record.size - i * record.chunkSize);
      if (!(chunk instanceof Uint8Array) || chunk.length !== length) return null;
      bytes.set(chunk, i * record.chunkSize);
    }
    return bytes;
  }

  function putAside(db, names, all) {
    return new Promise(function (resolve) {
      var when = new Date().toISOString();
      var tx = db.transaction(['files', 'chunks', 'aside'], 'readwrite');
      names.forEach(function (name) {
        tx.objectStore('aside').put(all.files[name], [when, name, -1]);
        tx.objectStore('files').delete(name);
        var chunks = all.chunks[name] || {};
        Object.keys(chunks).forEach(function (index) {
          tx.objectStore('aside').put(chunks[index], [when, name, Number(index)]);
          tx.objectStore('chunks').delete([name, Number(index)]);
        });
      });
      tx.oncomplete = function () { resolve(); };
      tx.onerror = tx.onabort = function () { resolve(); };
    });
  }

  function load() {
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined') {
      web.storageRefused = true;
      web.storageProblem = 'no IndexedDB';
      return Promise.resolve();
    }
    return openDatabase().then(function (db) {
      web.db = db;
      return readAll(db).then(function (all) {
        var damaged = [];
        Object.keys(all.files).forEach(function (name) {
          var bytes = assemble(all.files[name], all.chunks[name]);
          if (bytes === null || name.indexOf('/') >= 0) {
            damaged.push(name);
            return;
          }
          FS.writeFile(folder + '/' + name, bytes);
        });
        web.damaged = damaged;
        if (damaged.length) return putAside(db, damaged, all);
      });
    }).catch(function (e) {
      web.storageRefused = true;
      web.storageProblem = String(e && e.message || e);
    });
  }

  addRunDependency('jcyl-start');
  takeLock().then(function (granted) {
    if (!granted) {
      web.lockRefused = true;
      return;
    }
    // Ask the browser to keep the saves when space runs short; a refusal changes nothing else.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    return load();
  }).then(function () { removeRunDependency('jcyl-start'); });
});

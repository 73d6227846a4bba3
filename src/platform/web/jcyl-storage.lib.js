// WebStorage's writes to IndexedDB (the layout is in jcyl-start.pre.js): a flush gathers the changed chunks
// and file records, then writes them in one transaction and tells WebStorage how it ended.
mergeInto(LibraryManager.library, {
  $jcylFlush: { ops: [] },

  jcyl_storage_available__deps: ['$jcylFlush'],
  jcyl_storage_available: function () {
    var web = Module['jcylWeb'];
    return web && web.db && !web.storageRefused ? 1 : 0;
  },

  jcyl_storage_put_chunk__deps: ['$jcylFlush'],
  jcyl_storage_put_chunk: function (name, index, data, length) {
    jcylFlush.ops.push(['chunk', UTF8ToString(name), index, HEAPU8.slice(data, data + length)]);
  },

  jcyl_storage_put_file__deps: ['$jcylFlush'],
  jcyl_storage_put_file: function (name, size, chunkSize, chunks, oldChunks) {
    jcylFlush.ops.push(['file', UTF8ToString(name), size, chunkSize, chunks, oldChunks]);
  },

  jcyl_storage_remove_file__deps: ['$jcylFlush'],
  jcyl_storage_remove_file: function (name, oldChunks) {
    jcylFlush.ops.push(['remove', UTF8ToString(name), oldChunks]);
  },

  jcyl_storage_commit__deps: ['$jcylFlush'],
  jcyl_storage_commit: function (strict) {
    var ops = jcylFlush.ops;
    jcylFlush.ops = [];
    var web = Module['jcylWeb'];
    var started = performance.now();
    var finish = function (ok, problem) {
      if (!ok) {
        web.storageProblem = String(problem && problem.message || problem || 'the write was refused');
      }
      _jcyl_storage_done(ok ? 1 : 0, performance.now() - started);
    };
    var tx;
    try {
      tx = web.db.transaction(['files', 'chunks'], 'readwrite', { durability: strict ? 'strict' : 'default' });
    } catch (e) {
      finish(false, e);
      return;
    }
    var files = tx.objectStore('files'), chunks = tx.objectStore('chunks');
    try {
      ops.forEach(function (op) {
        if (op[0] === 'chunk') {
          chunks.put(op[3], [op[1], op[2]]);
        } else if (op[0] === 'file') {
          files.put({ size: op[2], chunkSize: op[3], chunks: op[4] }, op[1]);
          for (var i = op[4]; i < op[5]; ++i) chunks.delete([op[1], i]);
        } else {
          files.delete(op[1]);
          for (var j = 0; j < op[2]; ++j) chunks.delete([op[1], j]);
        }
      });
    } catch (e) {
      tx.abort();
      finish(false, e);
      return;
    }
    tx.oncomplete = function () { finish(true); };
    tx.onabort = function () { finish(false, tx.error); };
  },
});

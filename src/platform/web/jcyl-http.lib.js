// WebHttp's requests through the page's fetch: no redirect followed, no cookies, no referrer, nothing
// cached, the body read as it streams and cut off past the request's limit. Each fetch ends by calling
// _jcyl_http_done once, unless WebHttp aborted it first (its timeout, or the game ending).
mergeInto(LibraryManager.library, {
  $jcylHttp: { requests: {} },

  jcyl_http_fetch__deps: ['$jcylHttp', 'malloc', 'free'],
  jcyl_http_fetch: function (self, id, url, form, formLength, formType, limit) {
    var BODY = 0, STATUS = 1, REDIRECT = 2, TOO_LARGE = 3, FAILED = 4;
    var request = { controller: new AbortController() };
    jcylHttp.requests[id] = request;
    var init = {
      method: 'GET', redirect: 'manual', credentials: 'omit', referrerPolicy: 'no-referrer',
      cache: 'no-store', signal: request.controller.signal
    };
    if (formLength >= 0) {
      init.method = 'POST';
      init.headers = { 'Content-Type': UTF8ToString(formType) };
      init.body = HEAPU8.slice(form, form + formLength);
    }
    var finish = function (outcome, status, reason, bytes) {
      if (jcylHttp.requests[id] !== request) return; // aborted by WebHttp, which has ended it already
      delete jcylHttp.requests[id];
      var length = bytes ? bytes.length : 0;
      var body = _malloc(Math.max(1, length));
      HEAPU8.set(bytes || new Uint8Array(0), body);
      var reasonSize = lengthBytesUTF8(reason) + 1;
      var reasonText = _malloc(reasonSize);
      stringToUTF8(reason, reasonText, reasonSize);
      try {
        _jcyl_http_done(self, id, outcome, status, reasonText, body, length);
      } finally {
        _free(reasonText);
        _free(body);
      }
    };
    fetch(UTF8ToString(url), init).then(function (response) {
      if (response.type === 'opaqueredirect') return finish(REDIRECT, 0, '');
      if (!response.ok) {
        if (response.body) response.body.cancel().catch(function () {});
        return finish(STATUS, response.status, '');
      }
      if (Number(response.headers.get('Content-Length')) > limit) {
        if (response.body) response.body.cancel().catch(function () {});
        return finish(TOO_LARGE, response.status, '');
      }
      if (!response.body) return finish(BODY, response.status, '', null);
      var reader = response.body.getReader(), parts = [], received = 0;
      var pump = function () {
        return reader.read().then(function (step) {
          if (jcylHttp.requests[id] !== request) return reader.cancel();
          if (step.done) {
            var all = new Uint8Array(received), at = 0;
            parts.forEach(function (part) { all.set(part, at); at += part.length; });
            return finish(BODY, response.status, '', all);
          }
          received += step.value.length;
          if (received > limit) {
            reader.cancel().catch(function () {});
            return finish(TOO_LARGE, response.status, '');
          }
          parts.push(step.value);
          return pump();
        });
      };
      return pump();
    }).catch(function (error) {
      finish(FAILED, 0, 'the browser could not fetch it: ' + String(error && error.message || error));
    });
  },

  jcyl_http_abort__deps: ['$jcylHttp'],
  jcyl_http_abort: function (id) {
    var request = jcylHttp.requests[id];
    if (!request) return;
    delete jcylHttp.requests[id];
    request.controller.abort();
  },
});

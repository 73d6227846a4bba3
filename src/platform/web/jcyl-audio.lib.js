// WebAudio's channels on the Web Audio API. Nothing can sound before the first tap, click or key on the page
// (browsers' autoplay rule), so the context and the decoding of the clips wait for that tap or for the
// page's first idle moment, whichever comes first, and stay out of the start; the looping sounds asked for
// before then start with the context.
mergeInto(LibraryManager.library, {
  $jcylAudio: {
    context: null,
    prepared: false,
    // Clips asked for before the context exists: their bytes, decoded when it is made.
    pending: {},
    buffers: {},
    gains: [null, null],
    volumes: [1, 1],
    // What each looping sound should be (the effects clip, the music) and what plays it now.
    loops: [{ clip: '', source: null }, { clip: '', source: null }],
    lastShot: {},
    prepare: function () {
      if (jcylAudio.prepared) return;
      jcylAudio.prepared = true;
      var resume = function () {
        var context = jcylAudio.init();
        if (context && context.state !== 'running') {
          context.resume().then(jcylAudio.startLoops).catch(function () {});
        }
      };
      ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (type) {
        window.addEventListener(type, resume, true);
      });
      if (window.requestIdleCallback) window.requestIdleCallback(jcylAudio.init, { timeout: 3000 });
      else setTimeout(jcylAudio.init, 1000);
    },
    init: function () {
      if (jcylAudio.context) return jcylAudio.context;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      var context = jcylAudio.context = new Context();
      for (var i = 0; i < 2; ++i) {
        jcylAudio.gains[i] = context.createGain();
        jcylAudio.gains[i].gain.value = jcylAudio.volumes[i];
        jcylAudio.gains[i].connect(context.destination);
      }
      context.onstatechange = jcylAudio.startLoops;
      Object.keys(jcylAudio.pending).forEach(jcylAudio.decode);
      return context;
    },
    decode: function (name) {
      var bytes = jcylAudio.pending[name];
      delete jcylAudio.pending[name];
      jcylAudio.buffers[name] = 'decoding';
      jcylAudio.context.decodeAudioData(bytes.buffer, function (buffer) {
        jcylAudio.buffers[name] = buffer;
        jcylAudio.startLoops();
      }, function () {
        delete jcylAudio.buffers[name];
      });
    },
    running: function () {
      return jcylAudio.context && jcylAudio.context.state === 'running';
    },
    startLoops: function () {
      for (var i = 0; i < 2; ++i) jcylAudio.startLoop(i);
    },
    startLoop: function (channel) {
      var loop = jcylAudio.loops[channel];
      var buffer = jcylAudio.buffers[loop.clip];
      if (loop.source || !loop.clip || !(buffer instanceof AudioBuffer) || !jcylAudio.running()) return;
      var source = jcylAudio.context.createBufferSource();
      source.buffer = buffer;
      source.loop = true;
      source.connect(jcylAudio.gains[channel]);
      source.start();
      loop.source = source;
    },
    setLoop: function (channel, clip) {
      var loop = jcylAudio.loops[channel];
      if (loop.clip === clip && (loop.source || !clip)) return;
      if (loop.source) {
        loop.source.stop();
        loop.source = null;
      }
      loop.clip = clip;
      jcylAudio.startLoop(channel);
    },
  },

  jcyl_audio_load__deps: ['$jcylAudio'],
  jcyl_audio_load: function (clip, data, length) {
    var name = UTF8ToString(clip);
    jcylAudio.pending[name] = HEAPU8.slice(data, data + length);
    if (jcylAudio.context) jcylAudio.decode(name);
    else jcylAudio.prepare();
  },

  jcyl_audio_one_shot__deps: ['$jcylAudio'],
  jcyl_audio_one_shot: function (clip) {
    var name = UTF8ToString(clip);
    var buffer = jcylAudio.buffers[name];
    if (!(buffer instanceof AudioBuffer) || !jcylAudio.running()) return;
    // A clip still sounding from the last press starts over rather than sounding twice.
    if (jcylAudio.lastShot[name]) {
      try { jcylAudio.lastShot[name].stop(); } catch (e) {}
    }
    var source = jcylAudio.context.createBufferSource();
    source.buffer = buffer;
    source.connect(jcylAudio.gains[0]);
    source.start();
    jcylAudio.lastShot[name] = source;
  },

  jcyl_audio_effects_clip__deps: ['$jcylAudio'],
  jcyl_audio_effects_clip: function (clip) {
    jcylAudio.setLoop(0, UTF8ToString(clip));
  },

  jcyl_audio_music__deps: ['$jcylAudio'],
  jcyl_audio_music: function (clip) {
    jcylAudio.setLoop(1, UTF8ToString(clip));
  },

  jcyl_audio_volume__deps: ['$jcylAudio'],
  jcyl_audio_volume: function (channel, volume) {
    jcylAudio.volumes[channel] = volume;
    if (jcylAudio.gains[channel]) jcylAudio.gains[channel].gain.value = volume;
  },
});

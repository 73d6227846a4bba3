// WebAudio's channels on the Web Audio API. The context starts suspended, as browsers want; the first
// tap, click or key on the page resumes it, and the looping sounds asked for before then start with it.
mergeInto(LibraryManager.library, {
  $jcylAudio: {
    context: null,
    buffers: {},
    gains: [null, null],
    volumes: [1, 1],
    // What each looping sound should be (the effects clip, the music) and what plays it now.
    loops: [{ clip: '', source: null }, { clip: '', source: null }],
    lastShot: {},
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
      var resume = function () {
        if (context.state !== 'running') context.resume().then(jcylAudio.startLoops).catch(function () {});
      };
      ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (type) {
        window.addEventListener(type, resume, true);
      });
      context.onstatechange = jcylAudio.startLoops;
      return context;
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
    var context = jcylAudio.init();
    if (!context) return;
    var bytes = HEAPU8.slice(data, data + length);
    jcylAudio.buffers[name] = 'decoding';
    context.decodeAudioData(bytes.buffer, function (buffer) {
      jcylAudio.buffers[name] = buffer;
      jcylAudio.startLoops();
    }, function () {
      delete jcylAudio.buffers[name];
    });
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
    jcylAudio.init();
    jcylAudio.setLoop(0, UTF8ToString(clip));
  },

  jcyl_audio_music__deps: ['$jcylAudio'],
  jcyl_audio_music: function (clip) {
    jcylAudio.init();
    jcylAudio.setLoop(1, UTF8ToString(clip));
  },

  jcyl_audio_volume__deps: ['$jcylAudio'],
  jcyl_audio_volume: function (channel, volume) {
    jcylAudio.volumes[channel] = volume;
    if (jcylAudio.gains[channel]) jcylAudio.gains[channel].gain.value = volume;
  },
});

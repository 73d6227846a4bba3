// A stand-in for the game's module in the page's own tests: it instantiates its wasm as the real one does,
// draws a screen in the game's colours at device pixels, keeps the canvas sized as the window would, and
// answers the page's test hook (jcylTest) with what it saw: the taps, as touch events on the canvas.
// Not strict at its top, as emscripten's output: the loader evaluates it and finds createQtAppInstance
// on the global object.

const STANDIN_STAMP = "@STAMP@";

function createQtAppInstance(config) {
  const module = Object.assign({ ENV: {} }, config);
  return new Promise((resolve) => {
    config.instantiateWasm({}, () => {
      for (const step of config.preRun) step(module);
      const canvas = module.qtContainerElements[0];
      config.setStatus("Running...");
      standinRun(canvas);
      resolve(module);
    });
  });
}

function standinRun(canvas) {
  const touches = [];
  const slot = { x: 0.1, y: 0.2, width: 0.8, height: 0.1 }; // of the canvas, as the slot screen's first row
  let ready = false;

  function draw() {
    const dpr = window.devicePixelRatio;
    canvas.width = Math.round(canvas.clientWidth * dpr);
    canvas.height = Math.round(canvas.clientHeight * dpr);
    const g = canvas.getContext("2d");
    const sky = g.createLinearGradient(0, 0, 0, canvas.height);
    sky.addColorStop(0, "#1b3550");
    sky.addColorStop(1, "#173042");
    g.fillStyle = sky;
    g.fillRect(0, 0, canvas.width, canvas.height);
    g.strokeStyle = "#8fd3c9";
    g.lineWidth = dpr;
    g.strokeRect(slot.x * canvas.width, slot.y * canvas.height, slot.width * canvas.width,
                 slot.height * canvas.height);
    g.fillStyle = "#f6dc9c";
    g.font = `${Math.round(20 * dpr)}px sans-serif`;
    g.textAlign = "center";
    g.fillText("新建存档", canvas.width / 2, (slot.y + slot.height / 2) * canvas.height);
  }
  new ResizeObserver(draw).observe(canvas);
  draw();

  const record = (event) => {
    const box = canvas.getBoundingClientRect();
    for (const t of event.changedTouches) {
      touches.push({ type: event.type, x: t.clientX - box.left, y: t.clientY - box.top });
    }
  };
  canvas.addEventListener("touchstart", record);
  canvas.addEventListener("touchend", record);

  window.jcylTest = {
    get ready() { return ready; },
    command(line) {
      if (line === "state") return JSON.stringify({ ok: true, stamp: STANDIN_STAMP, touches });
      return JSON.stringify({ ok: false, error: `the stand-in knows no ${line}` });
    },
    itemRect(path) {
      if (path !== "CunDangPanel/PreCunDangItem0") return null;
      const box = canvas.getBoundingClientRect();
      return { x: box.left + slot.x * box.width, y: box.top + slot.y * box.height,
               width: slot.width * box.width, height: slot.height * box.height };
    },
  };
  requestAnimationFrame(() => { ready = true; });
}

// The page around the game's module: the loading view and its progress, the failure views, the
// service worker's version at start, and the guards that keep a tap a tap (no zoom, no scroll, no
// selection, no long-press menu).
"use strict";

(function () {
  const canvas = document.getElementById("screen");
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const loadingText = document.getElementById("loading-text");
  const failure = document.getElementById("failure");
  const failureText = document.getElementById("failure-text");
  const wasmBytes = Number(document.documentElement.dataset.wasmBytes) || 0;

  // Pinch, double-tap zoom, the long-press menu and selection: the page's own gestures stay off.
  // The input method's hidden field keeps its own selection.
  const stop = (event) => {
    if (!(event.target instanceof HTMLInputElement)) event.preventDefault();
  };
  document.addEventListener("touchmove", (event) => { if (event.touches.length > 1) event.preventDefault(); },
                            { passive: false });
  for (const name of ["gesturestart", "dblclick", "contextmenu", "selectstart"]) {
    document.addEventListener(name, stop, { passive: false });
  }

  function fail(text) {
    loading.hidden = true;
    failureText.textContent = text;
    failure.hidden = false;
  }
  document.getElementById("failure-retry").addEventListener("click", () => location.reload());

  function showProgress(fraction) {
    progress.style.width = `${Math.round(Math.min(1, fraction) * 100)}%`;
  }

  // Counts the module's bytes as they arrive, against its size as the site was assembled; only the
  // module's own download is watched, and the game's fetches later go untouched. The compiler gets the
  // fetch's own answer, so that it compiles while the bytes stream and the browser keeps the compiled code
  // with the answer it came from (a repeat visit's start then compiles little); the bar reads a copy.
  // A page the service worker answers has the module at hand: nothing is counted.
  const pageFetch = window.fetch.bind(window);
  if (wasmBytes && !(navigator.serviceWorker && navigator.serviceWorker.controller)) {
    window.fetch = function (input, init) {
      const answer = pageFetch(input, init);
      const url = typeof input === "string" ? input : input.url;
      if (!/(^|\/)jcyl\.wasm$/.test(new URL(url, location.href).pathname)) return answer;
      window.fetch = pageFetch;
      return answer.then((response) => {
        if (response.ok && response.body) count(response.clone().body.getReader());
        return response;
      });
    };
  }

  async function count(reader) {
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return;
      received += value.byteLength;
      showProgress(received / wasmBytes);
    }
  }

  // A version the service worker installed on an earlier visit takes over now, before this page loads
  // anything of the module, and the page starts again from it: never the old page with new files.
  async function switchedToNewVersion() {
    if (!("serviceWorker" in navigator) || !navigator.serviceWorker.controller) return false;
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.waiting) return false;
    const changed = new Promise((resolve) => {
      navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true });
    });
    const channel = new MessageChannel();
    const answered = new Promise((resolve) => { channel.port1.onmessage = (event) => resolve(event.data); });
    registration.waiting.postMessage("activate", [channel.port2]);
    if (!(await answered)) return false;
    await changed;
    location.reload();
    return true;
  }

  function registerWorker() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch((error) => {
      console.warn("the service worker was not registered:", error);
    });
  }

  // The canvas shows once the module drew its first frame; the module says so on window.
  function whenFirstFrame(callback) {
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      callback();
    };
    window.addEventListener("jcylfirstframe", finish, { once: true });
    const poll = () => {
      if (done) return;
      if (window.jcylTest && window.jcylTest.ready) finish();
      else requestAnimationFrame(poll);
    };
    requestAnimationFrame(poll);
    setTimeout(finish, 5000);
  }

  function startModule() {
    if (typeof QtLoader !== "function") {
      fail("游戏文件不完整，请检查网络后重新加载");
      return;
    }
    const loader = QtLoader({
      canvasElements: [canvas],
      showLoader(status) {
        loadingText.textContent = status === "Compiling" ? "正在启动…" : "正在加载…";
      },
      showCanvas() {
        showProgress(1);
        loadingText.textContent = "正在启动…";
        whenFirstFrame(() => {
          loading.hidden = true;
          registerWorker();
        });
      },
      showError(text) {
        console.error("the game did not load:", text);
        fail(navigator.onLine === false ? "无法下载游戏，请连接网络后重新加载"
                                        : "游戏加载失败，请重新加载");
      },
      showExit() {
        if (loader.crashed) fail("游戏出错了，请重新加载");
      },
    });
    if (!loader.webAssemblySupported || !loader.webGLSupported) {
      fail("这个浏览器无法运行霁川医录，请使用新版的浏览器打开");
      return;
    }
    loader.loadEmscriptenModule("jcyl");
  }

  switchedToNewVersion().then((switched) => { if (!switched) startModule(); },
                                () => startModule());
})();

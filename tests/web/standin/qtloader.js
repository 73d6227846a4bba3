// A stand-in for Qt's qtloader.js in the page's own tests: the part of its interface the page uses
// (canvasElements, the show callbacks, loadEmscriptenModule), loading the module the same way: the
// script and the wasm fetched together, the wasm compiled while it streams, then the script run.
"use strict";

function QtLoader(config) {
  const api = {
    webAssemblySupported: typeof WebAssembly !== "undefined",
    webGLSupported: !!document.createElement("canvas").getContext("webgl"),
    status: "Created",
    crashed: false,
  };
  const fetched = (name) => fetch(name).then((response) => {
    if (!response.ok) throw new Error(`${response.status} ${response.url}`);
    return response;
  });
  api.loadEmscriptenModule = async function (name) {
    api.status = "Loading";
    config.showLoader("Downloading");
    try {
      const [source, wasm] = await Promise.all([
        fetched(name + ".js").then((r) => r.text()),
        fetched(name + ".wasm").then((r) => WebAssembly.compileStreaming(r)),
      ]);
      const moduleConfig = {
        preRun: [(module) => { module.qtContainerElements = config.canvasElements; }],
        instantiateWasm(imports, done) {
          WebAssembly.instantiate(wasm, imports).then((instance) => done(instance, wasm));
          return {};
        },
        setStatus(text) {
          if (!text.startsWith("Running")) return;
          api.status = "Running";
          config.showCanvas();
        },
      };
      (0, eval)(source);
      await createQtAppInstance(moduleConfig);
    } catch (error) {
      api.status = "Error";
      config.showError(String(error));
    }
  };
  return api;
}

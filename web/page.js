// The page around the game: where its save lives, the camera and pictures it scans, the
// save's export and import, and the service worker that lets it start offline.
"use strict";

const SAVE_FOLDER = "/saves";
const SAVE_FILE = SAVE_FOLDER + "/save.db";
// The game's own formats' names, as the desktop's reader gives them.
const FORMAT_NAMES = { EAN13: "EAN-13", EAN8: "EAN-8", UPCA: "UPC-A", UPCE: "UPC-E", Code128: "Code 128" };
const SCAN_FORMATS = ["EAN13", "EAN8", "UPCA", "UPCE", "Code128"];
const CAMERA_FRAME_WIDTH = 320;  // the grey preview the game draws; decoding uses the full frame
const SAVE_SYNC_MS = 1000;

function pageLanguage() {
  const asked = new URLSearchParams(location.search).get("lang");
  if (asked === "ko" || asked === "en" || asked === "ja") return asked;
  const browser = (navigator.language || "en").slice(0, 2);
  return browser === "ko" || browser === "ja" ? browser : "en";
}

const statusBox = document.getElementById("status");
function showStatus(text) {
  statusBox.textContent = text;
  statusBox.style.display = text ? "flex" : "none";
}

// A line over the game for a few seconds (an alert would stop the game, and a phone shows
// it badly).
const noticeBox = document.getElementById("notice");
let noticeTimer = 0;
function showNotice(text) {
  noticeBox.textContent = text;
  noticeBox.style.display = "block";
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { noticeBox.style.display = "none"; }, 6000);
}

// ---- The saved game: IndexedDB behind the module's /saves folder --------------------------
// The store commits every tick into /saves; the folder's changed files go to IndexedDB at
// most a second later, and at once when the page is hidden or left.
const saves = { syncing: false, again: false, synced: 0, failures: 0, lastError: "" };

function syncSaves() {
  if (!Module.FS) return;
  if (saves.syncing) { saves.again = true; return; }
  saves.syncing = true;
  Module.FS.syncfs(false, (error) => {
    saves.syncing = false;
    if (error) { saves.failures++; saves.lastError = String(error); } else { saves.synced++; }
    if (saves.again) { saves.again = false; syncSaves(); }
  });
}

function mountSaves() {
  const FS = Module.FS;
  FS.mkdir(SAVE_FOLDER);
  FS.mount(FS.filesystems.IDBFS, {}, SAVE_FOLDER);
  Module.addRunDependency("saves");
  FS.syncfs(true, (error) => {
    if (error) console.warn("the saved game could not be read from the browser:", error);
    Module.removeRunDependency("saves");
  });
}

// ---- Export and import -----------------------------------------------------------------
function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function exportSave() {
  const copy = "/tmp/glyphwarden-save.db";
  const why = Module.ccall("gw_export_save", "string", ["string", "string"], [SAVE_FILE, copy]);
  if (why) { showNotice("The save was not exported: " + why); return; }
  download(Module.FS.readFile(copy), "glyphwarden-save.db");
  Module.FS.unlink(copy);
}

async function importSave(file) {
  const copy = "/tmp/glyphwarden-import.db";
  Module.FS.writeFile(copy, new Uint8Array(await file.arrayBuffer()));
  // No tick may run between the import and the restart: the running game still holds the
  // replaced one and would write it back.
  Module.pauseMainLoop();
  const why = Module.ccall("gw_import_save", "string", ["string"], [copy]);
  Module.FS.unlink(copy);
  if (why) {
    Module.resumeMainLoop();
    showNotice("The save was not imported: " + why.split(copy).join(file.name));
    return;
  }
  // The game starts again from the imported save once it is in the browser's storage.
  Module.FS.syncfs(false, () => location.reload());
}

// ---- The camera --------------------------------------------------------------------------
const camera = { stream: null, video: document.getElementById("camera-video"), timer: 0,
                 decoding: false, open: false, canvas: document.createElement("canvas"),
                 opened: 0, readings: 0 };
const cameraTools = document.getElementById("camera-tools");

function readerReady() {
  return typeof ZXingWASM !== "undefined";
}

function formatName(format) {
  return FORMAT_NAMES[format] || format;
}

// Hands the first wanted barcode in `results` to the game; true when there was one.
function offerReadings(results) {
  for (const result of results) {
    if (!result.isValid || !result.text) continue;
    Module.ccall("gw_camera_reading", null, ["string", "string"], [result.text, formatName(result.format)]);
    camera.readings++;
    return true;
  }
  return false;
}

async function readBarcodes(image) {
  if (!readerReady()) return [];
  return ZXingWASM.readBarcodes(image, { formats: SCAN_FORMATS, tryHarder: true, maxNumberOfSymbols: 1 });
}

function greyFrame(video) {
  const width = CAMERA_FRAME_WIDTH;
  const height = Math.max(1, Math.round(video.videoHeight * width / Math.max(1, video.videoWidth)));
  const small = document.createElement("canvas");
  small.width = width;
  small.height = height;
  const context = small.getContext("2d", { willReadFrequently: true });
  context.drawImage(video, 0, 0, width, height);
  const rgba = context.getImageData(0, 0, width, height).data;
  const grey = new Uint8Array(width * height);
  for (let i = 0, j = 0; j < grey.length; i += 4, j++)
    grey[j] = (rgba[i] * 77 + rgba[i + 1] * 150 + rgba[i + 2] * 29) >> 8;
  return { grey, width, height };
}

function sendFrame(frame) {
  const pointer = Module._malloc(frame.grey.length);
  Module.HEAPU8.set(frame.grey, pointer);
  Module.ccall("gw_camera_frame", null, ["number", "number", "number"], [pointer, frame.width, frame.height]);
  Module._free(pointer);
}

async function cameraTick() {
  const video = camera.video;
  if (!camera.open || video.readyState < 2 || video.videoWidth === 0) return;
  sendFrame(greyFrame(video));
  if (camera.decoding) return;
  camera.decoding = true;
  try {
    camera.canvas.width = video.videoWidth;
    camera.canvas.height = video.videoHeight;
    const context = camera.canvas.getContext("2d", { willReadFrequently: true });
    context.drawImage(video, 0, 0);
    const image = context.getImageData(0, 0, camera.canvas.width, camera.canvas.height);
    if (camera.open) offerReadings(await readBarcodes(image));
  } catch (error) {
    console.warn("decoding a camera frame failed:", error);
  } finally {
    camera.decoding = false;
  }
}

function stopCamera() {
  clearInterval(camera.timer);
  camera.timer = 0;
  if (camera.stream) camera.stream.getTracks().forEach((track) => track.stop());
  camera.stream = null;
  camera.video.srcObject = null;
}

const gwPage = {
  async openCamera() {
    camera.open = true;
    camera.opened++;
    cameraTools.style.display = "flex";
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      Module.ccall("gw_camera_failed", null, ["string"], ["this browser gives no camera (it needs https)"]);
      return;
    }
    try {
      const stream = await navigator.mediaDevices.getUserMedia(
        { video: { facingMode: "environment", width: { ideal: 1280 }, height: { ideal: 720 } }, audio: false });
      if (!camera.open) { stream.getTracks().forEach((track) => track.stop()); return; }
      camera.stream = stream;
      camera.video.srcObject = stream;
      await camera.video.play();
      camera.timer = setInterval(cameraTick, 100);
    } catch (error) {
      Module.ccall("gw_camera_failed", null, ["string"], ["the camera did not open (" + (error.name || error) + ")"]);
    }
  },
  closeCamera() {
    camera.open = false;
    cameraTools.style.display = "none";
    stopCamera();
  },
};

async function scanPicture(file) {
  try {
    const results = await readBarcodes(file);
    if (!offerReadings(results)) showNotice("No barcode was found in that picture.");
  } catch (error) {
    showNotice("The picture could not be read: " + error);
  }
}

// The camera overlay closes with Escape; on a phone the page's button stands in for it.
function pressEscape() {
  const canvas = document.getElementById("canvas");
  for (const type of ["keydown", "keyup"])
    window.dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape", keyCode: 27, which: 27, bubbles: true }));
  canvas.focus();
}

// ---- Frame times, for the README's figures and the browser test --------------------------
// `work`: milliseconds the game spends in each call of its main loop (input, ticks and
// drawing); `interval`: milliseconds between calls, which the browser's frames pace.
const frames = { work: [], interval: [], started: 0, last: 0, calls: 0 };
const FRAMES_KEPT = 1200;
function keep(list, value) {
  list.push(value);
  if (list.length > FRAMES_KEPT) list.shift();
}
function frameStarts() {
  const now = performance.now();
  if (frames.last) keep(frames.interval, now - frames.last);
  frames.last = now;
  frames.started = now;
}
function frameEnds() {
  frames.calls++;
  keep(frames.work, performance.now() - frames.started);
}
// The median and the 95th percentile of the kept frames, in milliseconds.
function frameFigures() {
  const figures = {};
  for (const name of ["work", "interval"]) {
    const sorted = [...frames[name]].sort((a, b) => a - b);
    const at = (q) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : 0);
    figures[name] = { frames: sorted.length, median: at(0.5), p95: at(0.95) };
  }
  return figures;
}

// ---- The module -------------------------------------------------------------------------
var Module = {
  canvas: document.getElementById("canvas"),
  arguments: ["--lang", pageLanguage(), "--assets", "/assets", "--save", SAVE_FILE, "--scale", "2"],
  gwPage,
  preRun: [mountSaves],
  preMainLoop: frameStarts,
  postMainLoop: frameEnds,
  onRuntimeInitialized() {
    showStatus("");
    setInterval(syncSaves, SAVE_SYNC_MS);
  },
  setStatus(text) { if (text) showStatus(text); },
  locateFile(path, prefix) { return prefix + path; },
  print(text) { console.log(text); },
  printErr(text) { console.warn(text); },
};

if (readerReady())
  ZXingWASM.prepareZXingModule({
    overrides: { locateFile: (path, prefix) => (path.endsWith(".wasm") ? "zxing/" + path : prefix + path) },
  });

document.addEventListener("visibilitychange", () => { if (document.hidden) syncSaves(); });
window.addEventListener("pagehide", syncSaves);
document.getElementById("export-save").addEventListener("click", exportSave);
document.getElementById("import-save").addEventListener("change", (event) => {
  if (event.target.files[0]) importSave(event.target.files[0]);
  event.target.value = "";
});
document.getElementById("scan-picture").addEventListener("change", (event) => {
  if (event.target.files[0]) scanPicture(event.target.files[0]);
  event.target.value = "";
});
document.getElementById("close-camera").addEventListener("click", pressEscape);
document.getElementById("tools-handle").addEventListener("click", () =>
  document.getElementById("tools").classList.toggle("open"));

// What the browser test reads.
window.glyphwarden = { saves, frames, frameFigures, camera };

if ("serviceWorker" in navigator && location.protocol !== "file:")
  navigator.serviceWorker.register("service-worker.js").catch((error) => console.warn("no offline copy:", error));

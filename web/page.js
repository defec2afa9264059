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

// The page's own words, in the language the game is started in. The reasons the game gives
// for a refused file are its store's, in English: players of the other languages are told
// what happened, and the reason goes to the console.
const PAGE_WORDS = {
  en: {
    loading: "Loading…", turn: "Turn the phone sideways to play.", saveFile: "Save file",
    exportSave: "Export save", importSave: "Import save", duelCard: "Duel card",
    scanPicture: "Picture of a barcode", closeCamera: "Close the camera",
    digits: "Barcode digits", send: "Send",
    notExported: "The save was not exported: ", notImported: "The save was not imported: ",
    noDuelCard: "The duel card was not made: ", fileUnreadable: "The file could not be read.",
  },
  ko: {
    loading: "불러오는 중…", turn: "휴대폰을 가로로 돌려 주세요.", saveFile: "저장 파일",
    exportSave: "저장 내보내기", importSave: "저장 가져오기", duelCard: "결투 카드",
    scanPicture: "바코드 사진", closeCamera: "카메라 닫기",
    digits: "바코드 숫자", send: "보내기",
    notExported: "저장을 내보내지 못했습니다.", notImported: "저장을 가져오지 못했습니다. 지금 게임은 그대로입니다.",
    noDuelCard: "결투 카드를 만들지 못했습니다.", fileUnreadable: "파일을 읽을 수 없습니다.",
  },
  ja: {
    loading: "読み込み中…", turn: "スマートフォンを横向きにしてください。", saveFile: "セーブファイル",
    exportSave: "セーブを書き出す", importSave: "セーブを読み込む", duelCard: "決闘カード",
    scanPicture: "バーコードの画像", closeCamera: "カメラを閉じる",
    digits: "バーコードの数字", send: "送信",
    notExported: "セーブを書き出せませんでした。", notImported: "セーブを読み込めませんでした。今のゲームはそのままです。",
    noDuelCard: "決闘カードを作れませんでした。", fileUnreadable: "ファイルを読み込めませんでした。",
  },
};
const LANGUAGE = pageLanguage();
const WORDS = PAGE_WORDS[LANGUAGE];

// A refusal as the player reads it: the game's reason after the English headline only.
function refusal(headline, why) {
  console.warn(headline + why);
  return LANGUAGE === "en" ? headline + why : headline;
}

function showPageWords() {
  document.documentElement.lang = LANGUAGE;
  for (const element of document.querySelectorAll("[data-words]"))
    element.textContent = WORDS[element.dataset.words];
  for (const element of document.querySelectorAll("[data-words-label]"))
    element.setAttribute("aria-label", WORDS[element.dataset.wordsLabel]);
  for (const element of document.querySelectorAll("[data-words-placeholder]"))
    element.placeholder = WORDS[element.dataset.wordsPlaceholder];
}
showPageWords();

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
  // Emscripten names its user "web_user"; a knight with no name of his own goes by the game's
  // word for his side in his language (his duel card, the duel lobby), as on a desktop
  // without a user name.
  if (Module.ENV) Module.ENV.USER = "";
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
function download(bytes, name, type = "application/octet-stream") {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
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
  if (why) { showNotice(refusal(WORDS.notExported, why)); return; }
  download(Module.FS.readFile(copy), "glyphwarden-save.db");
  Module.FS.unlink(copy);
}

// The player's duel card, the picture the desktop prints with `duel-card`, as a download;
// the leaderboard that ranks him lives beside the save.
function saveDuelCard() {
  const card = "/tmp/glyphwarden-duel-card.png";
  const why = Module.ccall("gw_duel_card", "string", ["string", "string"], [SAVE_FOLDER, card]);
  if (why) { showNotice(refusal(WORDS.noDuelCard, why)); return; }
  download(Module.FS.readFile(card), "glyphwarden-duel-card.png", "image/png");
  Module.FS.unlink(card);
}

async function importSave(file) {
  const copy = "/tmp/glyphwarden-import.db";
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    console.warn("the chosen save could not be read:", error);
    showNotice(WORDS.fileUnreadable);
    return;
  }
  Module.FS.writeFile(copy, bytes);
  // No tick may run between the import and the restart: the running game still holds the
  // replaced one and would write it back.
  Module.pauseMainLoop();
  const why = Module.ccall("gw_import_save", "string", ["string"], [copy]);
  Module.FS.unlink(copy);
  if (why) {
    Module.resumeMainLoop();
    showNotice(refusal(WORDS.notImported, why.split(copy).join(file.name)));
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
    digitsField.value = "";
    digitsField.blur();
    stopCamera();
  },
};

// A picture the player picked or dropped on the page: the page reads it, and the game takes
// it as a picture dropped on its window (the hub scans it, the camera panel or the duel
// lobby reads it, and each answers as it does on the desktop).
async function scanPicture(file) {
  let reading = null, readable = 1;
  try {
    reading = (await readBarcodes(file)).find((result) => result.isValid && result.text) || null;
  } catch (error) {
    console.warn("the picture could not be read:", error);
    readable = 0;
  }
  Module.ccall("gw_picture_read", null, ["string", "string", "string", "number"],
               [file.name, reading ? reading.text : "", reading ? formatName(reading.format) : "", readable]);
}

function pictureOf(transfer) {
  return transfer && [...transfer.files].find((file) => file.type.startsWith("image/"));
}

// The digits field under the camera: a phone with no keyboard brings up its number pad for
// it, and what is sent reaches the camera's line as typed digits and Enter.
const digitsField = document.getElementById("camera-digits");
function sendDigits(event) {
  event.preventDefault();
  const digits = digitsField.value.replace(/[^0-9]/g, "");
  digitsField.value = "";
  digitsField.blur();
  if (digits) Module.ccall("gw_type_line", null, ["string"], [digits]);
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
  // Emscripten's own progress lines are English: the page says it is loading, with the
  // share of the assets downloaded when it is told.
  setStatus(text) {
    if (!text || Module.calledRun) return;
    const progress = text.match(/\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/);
    const share = progress ? Math.floor((100 * Number(progress[1])) / Math.max(1, Number(progress[2]))) : -1;
    showStatus(share >= 0 ? `${WORDS.loading} ${share}%` : WORDS.loading);
  },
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
document.getElementById("duel-card").addEventListener("click", saveDuelCard);
document.getElementById("camera-line").addEventListener("submit", sendDigits);
// What is typed into the field is the field's: the game's keyboard handlers, on the window,
// would take the same keys into the camera's line as well.
for (const type of ["keydown", "keypress", "keyup"])
  digitsField.addEventListener(type, (event) => event.stopPropagation());
window.addEventListener("dragover", (event) => {
  event.preventDefault();
  event.dataTransfer.dropEffect = "copy";
});
window.addEventListener("drop", (event) => {
  event.preventDefault();
  const picture = pictureOf(event.dataTransfer);
  if (picture && Module.calledRun) scanPicture(picture);
});
document.getElementById("tools-handle").addEventListener("click", () =>
  document.getElementById("tools").classList.toggle("open"));

// What the browser test reads.
window.glyphwarden = { saves, frames, frameFigures, camera };

if ("serviceWorker" in navigator && location.protocol !== "file:")
  navigator.serviceWorker.register("service-worker.js").catch((error) => console.warn("no offline copy:", error));

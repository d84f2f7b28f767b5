// The files the game needs only after its first picture (the level files, as one pack), fetched
// once that picture is up so they never hold it up or add to its bytes; the program takes them
// from here (engine/platform/web/web_files.cpp) and writes them into its file system a little
// each frame. A scene asked for before they are in waits for them, and the page says so.
(function () {
  "use strict";
  var FILE = "levels.data";
  var page = globalThis.ppPage;
  if (!page) return;
  var note = document.getElementById("waiting");
  var noteText = document.getElementById("waiting-text");
  var retryMs = 1000;
  var files = {
    bytes: null,      // the pack, until the program takes it
    problem: null,    // why the last fetch failed, while it is tried again
    waitShown: false,
    // The program waits for the files (a scene was asked for) or has them all.
    wait: function (on) {
      files.waitShown = on;
      shown();
    },
    // The program could not use the pack: it is fetched again, past any cached copy.
    refused: function (why) {
      console.error("[Page] the level files could not be used (" + why + "); fetching them again");
      later();
    },
  };
  page.lateFiles = files;

  function shown() {
    if (!note) return;
    note.hidden = !files.waitShown;
    if (noteText) {
      // The reason (files.problem) is for whoever debugs the page; a player is told what happens.
      noteText.textContent = files.problem ? "Loading the levels… No answer yet, trying again."
        : "Loading the levels…";
    }
  }

  function fetchPack(again) {
    fetch(FILE, again ? { cache: "reload" } : {}).then(function (response) {
      if (!response.ok) throw new Error("the server answered " + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      if (bytes.byteLength === 0) throw new Error("the server sent nothing");
      files.bytes = bytes;
      files.problem = null;
      retryMs = 1000;
      shown();
    }, function (e) {
      files.problem = e && e.message ? e.message : String(e);
      console.warn("[Page] the level files: " + files.problem + "; trying again");
      shown();
      later();
    });
  }

  // Tried again sooner than a player gives up, then less often.
  function later() {
    setTimeout(function () { fetchPack(true); }, retryMs);
    retryMs = Math.min(retryMs * 2, 15000);
  }

  window.addEventListener("pp-first-picture", function () { fetchPack(false); }, { once: true });
})();

// Vestrio's phone remote: the token kept in the browser, commands by POST, the state live from the
// event stream (read with fetch, so the token goes in the Authorization header).
"use strict";

const TokenKey = "vestrio.token";
const $ = (Id) => document.getElementById(Id);
let Token = localStorage.getItem(TokenKey) || "";
let Stream = null;
let Retry = 1000;
let ForceRepeat = null;

function ShowMessage(Text) {
  $("message").textContent = Text || "";
}

function AskToken(Text) {
  $("tokenForm").hidden = false;
  $("token").value = "";
  ShowMessage(Text);
}

function Headers() {
  return Token ? { Authorization: "Bearer " + Token } : {};
}

function Apply(S) {
  for (let N = 1; N <= 8; ++N) {
    const B = $("btnProg" + N);
    B.querySelector("span").textContent = S["name" + N];
    B.classList.toggle("current", S.program === N);
  }
  $("btnOn").classList.toggle("down", S.playing);
  $("btnOff").classList.toggle("down", !S.playing);
  $("btnBlackout").classList.toggle("active", S.blackout);
  $("blackoutState").textContent = S.blackout ? "Sorties Off" : "Sorties On";
  $("program").textContent = S.program;
  $("step").textContent = S.step;
  $("steps").textContent = "/ " + S.steps;
  $("interval").textContent = S.interval;
  $("btnForce").classList.toggle("held", S.forced);
  const Leds = $("leds");
  Leds.classList.toggle("following", S.following);
  for (let K = 1; K <= 32; ++K) $("led" + K).classList.toggle("lit", S.outputs[K - 1] === "1");
  Leds.dataset.outputs = S.outputs;
  document.body.dataset.step = S.step;
  document.body.dataset.blackout = S.blackout ? "1" : "0";
}

function SetLink(On) {
  const L = $("link");
  L.classList.toggle("on", On);
  L.classList.toggle("off", !On);
  L.textContent = On ? "en direct" : "hors ligne";
}

async function Send(Path) {
  if (!Token) {
    AskToken("Entrez le jeton pour piloter Vestrio.");
    return;
  }
  try {
    const R = await fetch("/api/v1/" + Path, { method: "POST", headers: Headers(), cache: "no-store" });
    const Body = await R.json().catch(() => ({}));
    if (R.status === 401) {
      localStorage.removeItem(TokenKey);
      Token = "";
      AskToken(Body.error || "Jeton refusé.");
      return;
    }
    if (!R.ok) {
      ShowMessage(Body.error || "Erreur " + R.status);
      return;
    }
    ShowMessage("");
    Apply(Body);
  } catch (E) {
    ShowMessage("Vestrio ne répond pas.");
  }
}

// The live state: one long response of Server-Sent Events, read as it comes.
async function Listen() {
  if (Stream) Stream.abort();
  const Abort = new AbortController();
  Stream = Abort;
  try {
    const R = await fetch("/api/v1/events", { headers: Headers(), cache: "no-store", signal: Abort.signal });
    if (R.status === 401) {
      SetLink(false);
      AskToken("Entrez le jeton pour voir et piloter Vestrio.");
      return;
    }
    if (!R.ok || !R.body) throw new Error(String(R.status));
    SetLink(true);
    Retry = 1000;
    const Reader = R.body.getReader();
    const Decoder = new TextDecoder();
    let Text = "";
    for (;;) {
      const { value, done } = await Reader.read();
      if (done) break;
      Text += Decoder.decode(value, { stream: true });
      let End;
      while ((End = Text.indexOf("\n\n")) >= 0) {
        const Block = Text.slice(0, End);
        Text = Text.slice(End + 2);
        let Event = "message";
        let Data = "";
        for (const Line of Block.split("\n")) {
          if (Line.startsWith("event:")) Event = Line.slice(6).trim();
          else if (Line.startsWith("data:")) Data += Line.slice(5).trim();
        }
        if (Event === "state" && Data) Apply(JSON.parse(Data));
      }
    }
  } catch (E) {
    if (Abort.signal.aborted) return;
  }
  if (Stream !== Abort) return;
  SetLink(false);
  setTimeout(Listen, Retry);
  Retry = Math.min(Retry * 2, 5000);
}

function ForceDown(Event) {
  Event.preventDefault();
  if (ForceRepeat) return;
  $("btnForce").setPointerCapture?.(Event.pointerId);
  Send("force/on");
  // Held longer than the auto-release: "on" again every 10 s.
  ForceRepeat = setInterval(() => Send("force/on"), 10000);
}

function ForceUp() {
  if (!ForceRepeat) return;
  clearInterval(ForceRepeat);
  ForceRepeat = null;
  Send("force/off");
}

function Build() {
  const Leds = $("leds");
  for (let K = 1; K <= 32; ++K) {
    const L = document.createElement("span");
    L.className = "led";
    L.id = "led" + K;
    L.textContent = K;
    Leds.appendChild(L);
  }
  for (let N = 1; N <= 8; ++N) $("btnProg" + N).addEventListener("click", () => Send("program/" + N + "/select"));
  $("btnOn").addEventListener("click", () => Send("play"));
  $("btnOff").addEventListener("click", () => Send("stop"));
  $("btnBlackout").addEventListener("click", () => Send("blackout/toggle"));
  $("btnPrev").addEventListener("click", () => Send("step/prev"));
  $("btnNext").addEventListener("click", () => Send("step/next"));
  const Force = $("btnForce");
  Force.addEventListener("pointerdown", ForceDown);
  for (const Name of ["pointerup", "pointercancel", "lostpointercapture"]) Force.addEventListener(Name, ForceUp);
  Force.addEventListener("contextmenu", (E) => E.preventDefault());
  window.addEventListener("blur", ForceUp);
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) ForceUp();
  });
  $("tokenForm").addEventListener("submit", (E) => {
    E.preventDefault();
    Token = $("token").value.trim();
    localStorage.setItem(TokenKey, Token);
    $("tokenForm").hidden = true;
    ShowMessage("");
    Listen();
  });
  $("btnForget").addEventListener("click", () => {
    localStorage.removeItem(TokenKey);
    Token = "";
    AskToken("Entrez le nouveau jeton.");
  });
  if (!Token) AskToken("Entrez le jeton pour piloter Vestrio.");
  Listen();
}

document.addEventListener("DOMContentLoaded", Build);

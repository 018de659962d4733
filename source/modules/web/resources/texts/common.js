var alreadyFocused = false;

// Parts of a page come and go as fragments load, so every function here does nothing when its element is absent.
function obj(oid) {
  if (document.getElementById) return document.getElementById(oid);
  return document.all ? document.all[oid] : null;
}

function setFocus(oid) {
  var element = obj(oid);
  if (element) element.focus();
}

function quote(fid, text) {
  var field = obj(fid);
  if (!field) return;
  field.value += '[quote] ' + text + ' [/quote]\n';
  field.focus();
}

function quoteSelected(fid) {
  if (!obj(fid)) return;
  var text = '';
  if (window.getSelection) text = String(window.getSelection());
  else if (document.selection) text = document.selection.createRange().text;
  if (text) quote(fid, text);
  else alert('Сначала выделите текст для цитирования!');
}

// A few keys get through beyond the limit, so that a full field can still be edited; keepLength cuts the excess.
function checkLength(fid, max) {
  var field = obj(fid);
  return !field || max - field.value.length > -5;
}

function keepLength(fid, max) {
  var field = obj(fid);
  if (field && field.value.length > max) field.value = field.value.substring(0, max);
}

function keepLengthEx(fid, max, cid) {
  keepLength(fid, max);
  var field = obj(fid);
  var counter = obj(cid);
  if (!field || !counter) return;
  var left = max - field.value.length;
  var nearlyFull = left <= 20;
  counter.innerHTML = left;
  counter.style.color = nearlyFull ? 'red' : 'black';
  counter.style.fontWeight = nearlyFull ? 'bold' : 'normal';
}

function appendValue(oid, app) {
  var element = obj(oid);
  if (element && element.value) element.value += app;
}

function hide(oid) {
  var element = obj(oid);
  if (element) element.style.display = 'none';
}

function show(oid) {
  var element = obj(oid);
  if (element) element.style.display = '';
}

function makeBack(oid) {
  var element = obj(oid);
  if (element) element.className = 'back';
}

function makeLight(oid) {
  var element = obj(oid);
  if (element) element.className = 'light';
}

function makeDark(oid) {
  var element = obj(oid);
  if (element) element.className = 'dark';
}

function drop(hid, sid) {
  hide(hid);
  show(sid);
}

function dropEx(hid, s1id, s2id) {
  hide(hid);
  show(s1id);
  show(s2id);
}

// Lights up the cells of a forum post while the pointer is over a quotation from it.
function burn(oidp) {
  makeLight(oidp + 'x');
  makeBack(oidp + 'y');
  makeBack(oidp + 'z');
}

function unburn(oidp) {
  makeDark(oidp + 'x');
  makeLight(oidp + 'y');
  makeLight(oidp + 'z');
}

function setDocument(c, oid) {
  var element = obj(oid);
  if (element) element.innerHTML = c;
}

// Loads the fragment at u into the element oid. A fragment refreshes itself by calling loadDocument(u, oid), so its
// scripts are evaluated in here, and these two parameters must keep their names.
function loadDocument(u, oid) {
  if (!obj(oid)) return;
  var request = window.XMLHttpRequest ? new XMLHttpRequest() : new ActiveXObject('Microsoft.XMLHTTP');

  function hasNews() {
    try {
      return request.status === 200 && request.responseText.indexOf('<nochange />') !== 0;
    } catch (statusUnreadable) {
      return false;
    }
  }

  function runScripts(html) {
    var scripts = /<script[^>]*>\s*(?:<!--)?([\s\S]*?)(?:\/\/-->\s*)?<\/script/g;
    for (var script = scripts.exec(html); script; script = scripts.exec(html)) eval(script[1]);
  }

  request.onreadystatechange = function () {
    if (request.readyState !== 4) return;
    if (hasNews()) {
      setDocument(request.responseText, oid);
      runScripts(request.responseText);
    } else {
      setTimeout(function () { loadDocument(u, oid); }, 10000);
    }
  };
  request.open('GET', u, true);
  request.send(null);
}

function leadZero(a) {
  return (a < 10 ? '0' : '') + a;
}

function unleadZero(b) {
  return b.charAt(0) === '0' ? b.substring(1) : b;
}

// Runs the clock shown in three elements. When a countdown ends, the page has something new to show.
function tickTime(sid, mid, hid, delta) {
  var seconds = obj(sid);
  var minutes = obj(mid);
  var hours = obj(hid);
  if (!seconds || !minutes || !hours) return;
  var time = Number(hours.innerHTML) * 3600 + Number(minutes.innerHTML) * 60 + Number(seconds.innerHTML) + delta;
  if (time < 0) {
    if (delta < 0) setTimeout(function () { window.location.reload(); }, 3000);
    return;
  }
  seconds.innerHTML = leadZero(time % 60);
  minutes.innerHTML = leadZero(Math.floor(time / 60) % 60);
  hours.innerHTML = leadZero(Math.floor(time / 3600));
  setTimeout(function () { tickTime(sid, mid, hid, delta); }, 1000);
}

// Adds seconds to a "dd.mm.yyyy hh:nn:ss" text. It counts in UTC, where the browser's summer time cannot shift the result.
function addSecondsRu(dt, incsec) {
  var fields = /^\s*(\d+)\.(\d+)\.(\d+)\s+(\d+)(?::(\d*))?(?::(\d*))?/.exec(dt);
  if (!fields) return '';
  var moment = new Date(0);
  moment.setUTCFullYear(fields[3], fields[2] - 1, fields[1]);
  moment.setUTCHours(fields[4], fields[5] || 0, Number(fields[6] || 0) + incsec);
  var date = [leadZero(moment.getUTCDate()), leadZero(moment.getUTCMonth() + 1), leadZero(moment.getUTCFullYear())];
  var time = [leadZero(moment.getUTCHours()), leadZero(moment.getUTCMinutes()), leadZero(moment.getUTCSeconds())];
  return date.join('.') + ' ' + time.join(':');
}

function blinkText(tid) {
  var element = obj(tid);
  if (!element) return;
  element.style.color = '#8000ff';
  setTimeout(function () { unblinkText(tid); }, 250);
}

function unblinkText(tid) {
  var element = obj(tid);
  if (!element) return;
  element.style.color = '';
  setTimeout(function () { blinkText(tid); }, 250);
}

var markerLastClickedID = '';
var markerLastClickedHref = '';

function markerHighLight(node) {
  for (var cell = node.firstChild; cell; cell = cell.nextSibling) {
    if (cell.nodeName.toLowerCase() !== 'td') continue;
    if (cell.getAttribute('classsave') === null) cell.setAttribute('classsave', cell.className);
    cell.className = 'marked';
  }
}

function markerUnhighLight(node) {
  for (var cell = node.firstChild; cell; cell = cell.nextSibling) {
    if (cell.getAttribute && cell.getAttribute('classsave') !== null) cell.className = cell.getAttribute('classsave');
  }
}

// Marks the rows of the table body pid whose attribute mrn is mrv. Only rows with the attribute "mrn0" take part.
function markerClick(pid, mrn, mrv) {
  var body = obj(pid);
  if (!body) return;
  for (var row = body.firstChild; row; row = row.nextSibling) {
    if (!row.getAttribute || row.getAttribute('mrn0') === null) continue;
    if (row.getAttribute(mrn) === String(mrv)) markerHighLight(row);
    else markerUnhighLight(row);
  }
}

function properSourceFile(f) {
  return !f || /\.(cpp|c|dpr|pas|java|cs|js|vb)$/i.test(f);
}

function fitTextarea(tid) {
  var area = obj(tid);
  if (!area) return;
  if (area.rows < 16) area.rows = 16;
  if (screen.width > 1030) area.style.width = '450px';
}

// Runs before the program (--pre-js). A trap in the WebAssembly or an uncaught error leaves
// the page's controls dead: say so in the window area instead of a frozen figure, with the
// error's text for a report, and log it.

function keplerHalted(what) {
    var text = what === undefined || what === null ? '' : String(what);
    console.error('Kepler animation halted: ' + text);
    var area = document.getElementById('Form1');
    if (!area)
        return;
    var note = document.getElementById('halted');
    if (note) {
        // An abort is followed by the error it throws: keep both texts, once each.
        var detail = note.querySelector('.detail');
        if (text && detail.textContent.indexOf(text) < 0)
            detail.textContent += (detail.textContent ? '\n' : '') + text;
        return;
    }
    note = document.createElement('div');
    note.id = 'halted';
    note.setAttribute('role', 'alert');
    var message = document.createElement('p');
    message.textContent = Module.haltedText || '';
    var details = document.createElement('p');
    details.className = 'detail';
    details.textContent = text;
    note.appendChild(message);
    note.appendChild(details);
    area.appendChild(note);
}

Module.onAbort = keplerHalted;
window.addEventListener('error', function (e) {
    keplerHalted(e.error && e.error.message ? e.error.message : e.message);
});
window.addEventListener('unhandledrejection', function (e) {
    keplerHalted(e.reason && e.reason.message ? e.reason.message : e.reason);
});

// The page's side of the program, linked in by Emscripten (--js-library): the elements,
// listeners and timers of the thin DOM layer (dom.cpp), the address and downloads of the set-up
// link (setuplink.cpp) and the 2D contexts of the canvas surface (canvassurface.cpp). C++ declares each function extern "C" and refers to elements
// and canvases by their place in the tables kept here. What both sides must agree on, C++
// hands over in kd_init rather than this file repeating it.

mergeInto(LibraryManager.library, {
    $keplerColour: function (rgb) {
        return '#' + (0x1000000 + rgb).toString(16).slice(1);
    },

    kd_init: function (preventDefault, capturePointer, keySize, haltedText, newVersionText) {
        Module.kd = {
            elements: [],
            preventDefault: preventDefault,
            capturePointer: capturePointer,
            keySize: keySize,
        };
        Module.haltedText = UTF8ToString(haltedText);
        Module.newVersionText = UTF8ToString(newVersionText);
    },
    kd_add: function (tag, id, parent) {
        var all = Module.kd.elements;
        var el;
        if (id) {
            el = document.getElementById(UTF8ToString(id));
        } else {
            el = document.createElement(UTF8ToString(tag));
            all[parent].appendChild(el);
        }
        all.push(el);
        return all.length - 1;
    },
    kd_append: function (h, child) {
        Module.kd.elements[h].appendChild(Module.kd.elements[child]);
    },
    kd_set: function (h, name, value) {
        Module.kd.elements[h].setAttribute(UTF8ToString(name), UTF8ToString(value));
    },
    kd_style: function (h, name, value) {
        Module.kd.elements[h].style.setProperty(UTF8ToString(name), UTF8ToString(value));
    },
    kd_text: function (h, text) {
        Module.kd.elements[h].textContent = UTF8ToString(text);
    },
    kd_checked: function (h, on) {
        Module.kd.elements[h].checked = !!on;
    },
    kd_disabled: function (h, on) {
        Module.kd.elements[h].disabled = !!on;
    },
    kd_focus: function (h) {
        Module.kd.elements[h].focus();
    },
    kd_focused: function (h) {
        return document.activeElement === Module.kd.elements[h] ? 1 : 0;
    },
    kd_size: function (h, out) {
        var r = Module.kd.elements[h].getBoundingClientRect();
        HEAPF64[out >> 3] = r.width;
        HEAPF64[(out >> 3) + 1] = r.height;
    },
    kd_listen: function (h, type, id, key) {
        var kd = Module.kd;
        var el = kd.elements[h];
        el.addEventListener(UTF8ToString(type), function (e) {
            // In the element's own pixels, whatever the window's scale.
            var r = el.getBoundingClientRect();
            var sx = r.width ? el.offsetWidth / r.width : 1;
            var sy = r.height ? el.offsetHeight / r.height : 1;
            var x = e.clientX === undefined ? 0 : (e.clientX - r.left) * sx;
            var y = e.clientY === undefined ? 0 : (e.clientY - r.top) * sy;
            stringToUTF8(e.key || '', key, kd.keySize);
            var answer = _kepler_dom_event(id, x, y, e.button || 0, e.target === el ? 1 : 0);
            if (answer & kd.preventDefault)
                e.preventDefault();
            if (answer & kd.capturePointer)
                el.setPointerCapture(e.pointerId);
        });
    },
    kd_timer: function (id, ms, repeat) {
        var call = function () { _kepler_dom_event(id, 0, 0, 0, 0); };
        return repeat ? setInterval(call, ms) : setTimeout(call, ms);
    },
    kd_clear: function (timer) {
        clearTimeout(timer);
        clearInterval(timer);
    },
    kd_viewport: function (out) {
        var d = document.documentElement;
        HEAPF64[out >> 3] = d.clientWidth;
        HEAPF64[(out >> 3) + 1] = d.clientHeight;
        HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
    },
    kd_watch_viewport: function (id) {
        var call = function () { _kepler_dom_event(id, 0, 0); };
        // A resize covers rotation and browser zoom; a move to a screen of another pixel ratio
        // changes only the resolution, which is watched afresh after each change.
        window.addEventListener('resize', call);
        function watch() {
            matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
                .addEventListener('change', function () {
                    call();
                    watch();
                }, { once: true });
        }
        watch();
    },
    kd_decimal: function (out, size) {
        var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        var decimal = parts.find(function (p) { return p.type === 'decimal'; });
        stringToUTF8(decimal ? decimal.value : '.', out, size);
    },

    kl_fragment: function (out, size) {
        stringToUTF8(location.hash.replace(/^#/, ''), out, size);
    },
    kl_replace_fragment: function (fragment) {
        var text = UTF8ToString(fragment);
        if (location.hash.replace(/^#/, '') !== text)
            history.replaceState(history.state, '', '#' + text);
    },
    kl_reload: function () {
        location.reload();
    },
    kl_info: function (line) {
        console.info(UTF8ToString(line));
    },
    kl_download: function (contents, type, fileName) {
        var blob = new Blob([UTF8ToString(contents)], { type: UTF8ToString(type) });
        var a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = UTF8ToString(fileName);
        a.click();
        setTimeout(function () { URL.revokeObjectURL(a.href); }, 0);
    },
    kl_watch: function () {
        window.addEventListener('hashchange', function () { _kepler_link_edited(); });
    },

    kc_open: function (id) {
        var canvas = document.getElementById(UTF8ToString(id));
        var surfaces = Module.kc || (Module.kc = []);
        surfaces.push({ canvas: canvas, ctx: canvas.getContext('2d', { alpha: false }) });
        return surfaces.length - 1;
    },
    kc_close: function (h) {
        Module.kc[h] = null;
    },
    kc_size: function (h, width, height, cssWidth, cssHeight, scale) {
        var s = Module.kc[h];
        s.canvas.style.width = cssWidth + 'px';
        s.canvas.style.height = cssHeight + 'px';
        s.canvas.width = width;
        s.canvas.height = height;
        // A new backing store also resets the context's state.
        s.ctx.setTransform(scale, 0, 0, scale, 0, 0);
        s.ctx.lineWidth = 1;
        s.ctx.lineCap = 'square';
        s.ctx.textBaseline = 'alphabetic';
    },
    kc_clear__deps: ['$keplerColour'],
    kc_clear: function (h, rgb) {
        var s = Module.kc[h];
        s.ctx.save();
        s.ctx.setTransform(1, 0, 0, 1, 0, 0);
        s.ctx.fillStyle = keplerColour(rgb);
        s.ctx.fillRect(0, 0, s.canvas.width, s.canvas.height);
        s.ctx.restore();
    },
    kc_stroke__deps: ['$keplerColour'],
    kc_stroke: function (h, rgb) {
        Module.kc[h].ctx.strokeStyle = keplerColour(rgb);
    },
    kc_fill__deps: ['$keplerColour'],
    kc_fill: function (h, rgb) {
        Module.kc[h].ctx.fillStyle = keplerColour(rgb);
    },
    kc_line: function (h, x1, y1, x2, y2) {
        var c = Module.kc[h].ctx;
        c.beginPath();
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
        c.stroke();
    },
    kc_ellipse: function (h, x, y, rx, ry, filled) {
        var c = Module.kc[h].ctx;
        c.beginPath();
        c.ellipse(x, y, rx, ry, 0, 0, 2 * Math.PI);
        if (filled)
            c.fill();
        c.stroke();
    },
    // Canvas angles run clockwise on the screen: from -start, counterclockwise by span.
    kc_arc: function (h, x, y, r, start, span) {
        var c = Module.kc[h].ctx;
        c.beginPath();
        c.arc(x, y, r, -start, -start - span, true);
        c.stroke();
    },
    kc_font: function (h, px, family) {
        Module.kc[h].ctx.font = px + 'px ' + UTF8ToString(family);
    },
    kc_ascent: function (h) {
        return Module.kc[h].ctx.measureText('').fontBoundingBoxAscent;
    },
    kc_descent: function (h) {
        return Module.kc[h].ctx.measureText('').fontBoundingBoxDescent;
    },
    kc_width: function (h, text) {
        return Module.kc[h].ctx.measureText(UTF8ToString(text)).width;
    },
    kc_text: function (h, text, x, y) {
        Module.kc[h].ctx.fillText(UTF8ToString(text), x, y);
    },
    kc_frame: function (h, frames) {
        Module.kc[h].canvas.setAttribute('data-frames', frames);
    },
    // The backing store's pixels as they are, on a canvas off the page, and back.
    kc_keep: function (h) {
        var s = Module.kc[h];
        var k = s.kept || (s.kept = document.createElement('canvas'));
        if (k.width !== s.canvas.width || k.height !== s.canvas.height) {
            k.width = s.canvas.width;
            k.height = s.canvas.height;
        }
        k.getContext('2d', { alpha: false }).drawImage(s.canvas, 0, 0);
    },
    // Only the device pixels in the box from (x, y), width by height.
    kc_restore: function (h, x, y, width, height) {
        var s = Module.kc[h];
        s.ctx.save();
        s.ctx.setTransform(1, 0, 0, 1, 0, 0);
        s.ctx.drawImage(s.kept, x, y, width, height, x, y, width, height);
        s.ctx.restore();
    },
});

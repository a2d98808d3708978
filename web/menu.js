// The page's side of the classroom menu (classroommenuview.cpp), linked in by Emscripten
// (--js-library): a menu button with its menu as the ARIA menu button pattern has them, the
// clipboard, the share sheet, the QR code, full screen, the print layout, downloads of the
// figure and the choices kept on the device. C++ says which entries there are and what they say,
// and is told which one was chosen.

mergeInto(LibraryManager.library, {
    $keplerMenu: {
        button: null,
        menu: null,
        items: [],
        open: false,
    },

    km_create__deps: ['$keplerMenu'],
    km_create: function (label) {
        var m = keplerMenu;
        var button = document.createElement('button');
        button.id = 'menu-button';
        button.type = 'button';
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        button.setAttribute('aria-controls', 'menu');
        button.setAttribute('aria-label', UTF8ToString(label));
        button.title = UTF8ToString(label);
        // Three bars, drawn in the text's colour.
        button.innerHTML = '<svg viewBox="0 0 24 24" aria-hidden="true" focusable="false">' +
            '<path d="M4 6h16M4 12h16M4 18h16" stroke="currentColor" stroke-width="2.5" ' +
            'stroke-linecap="round"/></svg>';
        var menu = document.createElement('ul');
        menu.id = 'menu';
        menu.setAttribute('role', 'menu');
        menu.setAttribute('aria-label', UTF8ToString(label));
        menu.hidden = true;
        var form = document.getElementById('Form1');
        form.after(button, menu);
        m.button = button;
        m.menu = menu;

        function shown() {
            return m.items.filter(function (i) { return !i.el.hidden; });
        }
        function focusItem(item) {
            m.items.forEach(function (i) { i.el.tabIndex = i === item ? 0 : -1; });
            item.el.focus();
        }
        function openMenu(which) {
            var list = shown();
            menu.hidden = false;
            m.open = true;
            button.setAttribute('aria-expanded', 'true');
            m.place();
            focusItem(which === 'last' ? list[list.length - 1] : list[0]);
        }
        function closeMenu(refocus) {
            if (!m.open)
                return;
            menu.hidden = true;
            m.open = false;
            button.setAttribute('aria-expanded', 'false');
            if (refocus)
                button.focus();
        }
        m.close = closeMenu;
        button.addEventListener('click', function () {
            if (m.open)
                closeMenu(true);
            else
                openMenu('first');
        });
        button.addEventListener('keydown', function (e) {
            if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') {
                e.preventDefault();
                openMenu('first');
            } else if (e.key === 'ArrowUp') {
                e.preventDefault();
                openMenu('last');
            }
        });
        menu.addEventListener('keydown', function (e) {
            var list = shown();
            var at = list.findIndex(function (i) { return i.el === document.activeElement; });
            var to = null;
            if (e.key === 'ArrowDown')
                to = (at + 1) % list.length;
            else if (e.key === 'ArrowUp')
                to = (at - 1 + list.length) % list.length;
            else if (e.key === 'Home')
                to = 0;
            else if (e.key === 'End')
                to = list.length - 1;
            else if (e.key === 'Escape') {
                e.preventDefault();
                closeMenu(true);
                return;
            } else if (e.key === 'Tab') {
                closeMenu(false);
                return;
            } else if (e.key === 'Enter' || e.key === ' ') {
                e.preventDefault();
                if (at >= 0)
                    list[at].el.click();
                return;
            }
            if (to !== null) {
                e.preventDefault();
                focusItem(list[to]);
            }
        });
        document.addEventListener('pointerdown', function (e) {
            if (m.open && !menu.contains(e.target) && !button.contains(e.target))
                closeMenu(false);
        });
        // In the compact layout the button scrolls with the page; the menu stays beside it.
        window.addEventListener('scroll', function () {
            if (m.open)
                m.place();
        }, { passive: true });
        // The menu opens beside the button, within the viewport.
        m.place = function () {
            var b = button.getBoundingClientRect();
            var d = document.documentElement;
            menu.style.maxHeight = d.clientHeight - 16 + 'px';
            var r = menu.getBoundingClientRect();
            var left = Math.min(b.left, d.clientWidth - r.width - 8);
            var top = b.top - r.height - 4;
            if (top < 8 && b.bottom + 4 + r.height <= d.clientHeight - 8) {
                top = b.bottom + 4;
            } else if (top < 8) {
                // Neither above nor below: beside it, so that it leaves the button free.
                top = d.clientHeight - r.height - 8;
                left = b.right + 4 + r.width <= d.clientWidth ? b.right + 4 : b.left - r.width - 4;
            }
            menu.style.left = Math.max(8, left) + 'px';
            menu.style.top = Math.max(8, top) + 'px';
        };
    },
    km_colours__deps: ['$keplerMenu', '$keplerColour'],
    km_colours: function (background, text) {
        var root = document.documentElement.style;
        root.setProperty('--menu-bg', keplerColour(background));
        root.setProperty('--menu-fg', keplerColour(text));
    },
    km_place__deps: ['$keplerMenu'],
    // Fixed in the viewport beside the fitted window, or in the page where it scrolls.
    km_place: function (left, top, size, scrolls) {
        var s = keplerMenu.button.style;
        s.position = scrolls ? 'absolute' : '';
        s.left = left + 'px';
        s.top = top + 'px';
        s.width = size + 'px';
        s.height = size + 'px';
        if (keplerMenu.open)
            keplerMenu.place();
    },
    // An entry; `group` names a choice's group (its rows are radio items), `needs` what the
    // browser must have for the entry to show, `toggle` whether it opens and closes something
    // (a check box item).
    km_item__deps: ['$keplerMenu'],
    km_item: function (name, caption, group, checked, separator, needs, toggle) {
        var m = keplerMenu;
        var need = UTF8ToString(needs);
        if (separator && m.items.length) {
            var line = document.createElement('li');
            line.setAttribute('role', 'separator');
            m.menu.appendChild(line);
        }
        var li = document.createElement('li');
        var index = m.items.length;
        li.id = 'menu-' + UTF8ToString(name);
        li.tabIndex = -1;
        li.textContent = UTF8ToString(caption);
        var groupName = UTF8ToString(group);
        if (groupName) {
            li.setAttribute('role', 'menuitemradio');
            li.setAttribute('aria-checked', checked ? 'true' : 'false');
            li.dataset.group = groupName;
        } else if (toggle) {
            li.setAttribute('role', 'menuitemcheckbox');
            li.setAttribute('aria-checked', checked ? 'true' : 'false');
        } else {
            li.setAttribute('role', 'menuitem');
        }
        if ((need === 'share' && !navigator.share) ||
            (need === 'fullscreen' && !document.fullscreenEnabled))
            li.hidden = true;
        li.addEventListener('click', function () {
            // Closed first: what the entry opens (a dialog, the print preview) takes the focus.
            m.close(true);
            _kepler_menu_chosen(index);
        });
        m.menu.appendChild(li);
        m.items.push({ el: li });
        return index;
    },
    km_check__deps: ['$keplerMenu'],
    km_check: function (index, checked) {
        keplerMenu.items[index].el.setAttribute('aria-checked', checked ? 'true' : 'false');
    },
    // A group's heading: a label for the radio items that follow.
    km_heading__deps: ['$keplerMenu'],
    km_heading: function (caption, separator) {
        var m = keplerMenu;
        if (separator && m.menu.children.length) {
            var line = document.createElement('li');
            line.setAttribute('role', 'separator');
            m.menu.appendChild(line);
        }
        var li = document.createElement('li');
        li.setAttribute('role', 'presentation');
        li.className = 'heading';
        li.textContent = UTF8ToString(caption);
        m.menu.appendChild(li);
    },

    km_stored: function (key, out, size) {
        var value = '';
        try {
            value = localStorage.getItem(UTF8ToString(key)) || '';
        } catch {
            // Storage refused (private mode, a policy): nothing was kept.
        }
        stringToUTF8(value, out, size);
    },
    km_store: function (key, value) {
        try {
            localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        } catch {
            // Not kept; the link still carries the choice.
        }
    },
    km_base: function (out, size) {
        stringToUTF8(location.href.replace(/#.*$/, ''), out, size);
    },
    $keplerNote: function (text) {
        var note = document.getElementById('menu-note');
        if (!note) {
            note = document.createElement('div');
            note.id = 'menu-note';
            note.setAttribute('role', 'status');
            document.body.appendChild(note);
        }
        note.textContent = text;
        note.hidden = false;
        clearTimeout(note.timer);
        note.timer = setTimeout(function () { note.hidden = true; }, 4000);
    },
    km_copy__deps: ['$keplerNote'],
    km_copy: function (link, copied, cannot) {
        var text = UTF8ToString(link);
        var done = UTF8ToString(copied);
        var failed = UTF8ToString(cannot) + ' ' + text;
        var write = navigator.clipboard && navigator.clipboard.writeText(text);
        if (!write) {
            keplerNote(failed);
            return;
        }
        write.then(function () { keplerNote(done); }, function () { keplerNote(failed); });
    },
    km_share: function (link, title) {
        navigator.share({ title: UTF8ToString(title), url: UTF8ToString(link) })
            .catch(function () { /* closed by the user */ });
    },

    // A dialog over the page: a title, paragraphs or a picture, and a button that closes it.
    $keplerDialog: function (title, close, fill) {
        var old = document.getElementById('menu-dialog');
        if (old)
            old.remove();
        var dialog = document.createElement('dialog');
        dialog.id = 'menu-dialog';
        var heading = document.createElement('h2');
        heading.id = 'menu-dialog-title';
        heading.textContent = title;
        dialog.setAttribute('aria-labelledby', heading.id);
        dialog.appendChild(heading);
        fill(dialog);
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = close;
        button.addEventListener('click', function () { dialog.close(); });
        dialog.appendChild(button);
        dialog.addEventListener('close', function () {
            dialog.remove();
            document.getElementById('menu-button').focus();
        });
        document.body.appendChild(dialog);
        dialog.showModal();
        button.focus();
    },
    km_help__deps: ['$keplerDialog'],
    km_help: function (title, text, close) {
        keplerDialog(UTF8ToString(title), UTF8ToString(close), function (dialog) {
            UTF8ToString(text).split('\n').forEach(function (line) {
                var p = document.createElement('p');
                p.textContent = line;
                dialog.appendChild(p);
            });
        });
    },
    // The link as a QR code, an SVG of whole modules; none for a page opened as a file, whose
    // link opens on no other device.
    $keplerQr: function (link) {
        if (!/^https?:$/.test(location.protocol))
            return null;
        var qr = qrcode(0, 'M');
        qr.addData(link, 'Byte');
        qr.make();
        var n = qr.getModuleCount();
        var d = '';
        for (var r = 0; r < n; ++r) {
            for (var c = 0; c < n; ++c) {
                if (qr.isDark(r, c))
                    d += 'M' + (c + 4) + ' ' + (r + 4) + 'h1v1h-1z';
            }
        }
        var svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
        svg.setAttribute('viewBox', '0 0 ' + (n + 8) + ' ' + (n + 8));
        svg.setAttribute('class', 'qr');
        svg.setAttribute('shape-rendering', 'crispEdges');
        svg.innerHTML = '<rect width="100%" height="100%" fill="#fff"/><path fill="#000" d="' +
            d + '"/>';
        return svg;
    },
    km_qr__deps: ['$keplerDialog', '$keplerQr'],
    km_qr: function (link, title, fromFile, close) {
        var text = UTF8ToString(link);
        keplerDialog(UTF8ToString(title), UTF8ToString(close), function (dialog) {
            var svg = keplerQr(text);
            var p = document.createElement('p');
            if (svg) {
                svg.setAttribute('role', 'img');
                svg.setAttribute('aria-label', text);
                dialog.appendChild(svg);
                p.className = 'link';
                p.textContent = text;
            } else {
                p.textContent = UTF8ToString(fromFile);
            }
            dialog.appendChild(p);
        });
    },
    km_full_screen: function () {
        if (document.fullscreenElement)
            document.exitFullscreen();
        else
            document.documentElement.requestFullscreen().catch(function () { /* refused */ });
    },
    km_watch_full_screen__deps: ['$keplerMenu'],
    km_watch_full_screen: function (index, enter, exit) {
        var on = UTF8ToString(exit);
        var off = UTF8ToString(enter);
        document.addEventListener('fullscreenchange', function () {
            keplerMenu.items[index].el.textContent = document.fullscreenElement ? on : off;
        });
    },
    // The figure as the screen shows it, or drawn afresh on the export canvas.
    km_png: function (canvasId, fileName) {
        var name = UTF8ToString(fileName);
        document.getElementById(UTF8ToString(canvasId)).toBlob(function (blob) {
            var a = document.createElement('a');
            a.href = URL.createObjectURL(blob);
            a.download = name;
            a.click();
            setTimeout(function () { URL.revokeObjectURL(a.href); }, 0);
        }, 'image/png');
    },

    // What paper shows (the page's print style shows only this): the printed sheet the desktop
    // prints too, laid out as a column of the title and the figure over two: the values and the
    // boxes, and the link with its QR code.
    $keplerPrint: {
        left: null,
        right: null,
    },
    km_print_layout__deps: ['$keplerPrint', '$keplerColour'],
    km_print_layout: function (title, svg, greyed) {
        var out = document.getElementById('print');
        if (!out) {
            out = document.createElement('div');
            out.id = 'print';
            document.body.appendChild(out);
        }
        out.textContent = '';
        out.style.setProperty('--greyed', keplerColour(greyed));
        var h = document.createElement('h1');
        h.textContent = UTF8ToString(title);
        out.appendChild(h);
        var figure = document.createElement('div');
        figure.className = 'figure';
        figure.innerHTML = UTF8ToString(svg).replace(/^<\?xml[^>]*>\s*/, '');
        out.appendChild(figure);
        var below = document.createElement('div');
        below.className = 'below';
        out.appendChild(below);
        keplerPrint.left = document.createElement('div');
        keplerPrint.left.className = 'values';
        keplerPrint.right = document.createElement('div');
        keplerPrint.right.className = 'share';
        below.appendChild(keplerPrint.left);
        below.appendChild(keplerPrint.right);
    },
    km_print_line__deps: ['$keplerPrint'],
    km_print_line: function (text) {
        var p = document.createElement('p');
        p.textContent = UTF8ToString(text);
        keplerPrint.left.appendChild(p);
    },
    km_print_boxes__deps: ['$keplerPrint'],
    km_print_boxes: function (heading) {
        var p = document.createElement('p');
        p.className = 'heading';
        p.textContent = UTF8ToString(heading);
        keplerPrint.left.appendChild(p);
    },
    km_print_box__deps: ['$keplerPrint'],
    km_print_box: function (caption, checked, enabled) {
        var p = document.createElement('p');
        p.className = enabled ? 'box' : 'box greyed';
        // Ticks as characters: browsers leave background images off paper.
        p.textContent = (checked ? '\u2611 ' : '\u2610 ') + UTF8ToString(caption);
        keplerPrint.left.appendChild(p);
    },
    km_print_link__deps: ['$keplerPrint', '$keplerQr'],
    km_print_link: function (heading, link) {
        var text = UTF8ToString(link);
        var h = document.createElement('p');
        h.className = 'heading';
        h.textContent = UTF8ToString(heading);
        keplerPrint.right.appendChild(h);
        var qr = keplerQr(text);
        if (qr)
            keplerPrint.right.appendChild(qr);
        var p = document.createElement('p');
        p.className = 'link';
        p.textContent = text;
        keplerPrint.right.appendChild(p);
    },
    km_print: function () {
        window.print();
    },
    km_watch_print: function () {
        window.addEventListener('beforeprint', function () { _kepler_menu_print(); });
    },
});

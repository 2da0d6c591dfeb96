// The HTML view's helper: runs in the application's own script world of every page (pages' own
// scripts are off) and gives the view its access to the DOM. The view calls it through
// runJavaScript; every function answers plain values (strings, numbers, lists).
(function () {
    'use strict';

    if (window.toviraView) {
        return;
    }

    const MatchClass = 'tovira-match';
    const CurrentClass = 'tovira-current';
    const MatchIdPrefix = 'tovira-match-';
    const SkippedParents = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEXTAREA', 'TITLE']);

    // Replaced text nodes and what stands in their place, so that clearing puts the very same nodes
    // back and the page's text is as it was.
    let marks = [];
    let current = null;

    function escapeForPattern(text) {
        return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    }

    function styleElement(id) {
        let style = document.getElementById(id);
        if (!style) {
            style = document.createElement('style');
            style.id = id;
            (document.head || document.documentElement).appendChild(style);
        }
        return style;
    }

    // Puts `parts`, and the node's text from `from` on, in the place of a text node, and remembers
    // them so that clearHighlight can put the node back as it was.
    function replaceWithParts(node, parts, from) {
        if (from < node.data.length) {
            parts.push(document.createTextNode(node.data.slice(from)));
        }
        const parent = node.parentNode;
        for (const part of parts) {
            parent.insertBefore(part, node);
        }
        parent.removeChild(node);
        marks.push({ node: node, parts: parts });
    }

    function textNodesOf(root) {
        const nodes = [];
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT, {
            acceptNode(node) {
                const parent = node.parentNode;
                if (!parent || SkippedParents.has(parent.nodeName) || node.data.length === 0) {
                    return NodeFilter.FILTER_REJECT;
                }
                return NodeFilter.FILTER_ACCEPT;
            }
        });
        while (walker.nextNode()) {
            nodes.push(walker.currentNode);
        }
        return nodes;
    }

    // Elements that carry text on along a line; any other element (a paragraph, a cell, a line
    // break, a picture) parts the text before it from the text after it.
    const InlineElements = new Set(['A', 'ABBR', 'ACRONYM', 'B', 'BDI', 'BDO', 'BIG', 'CITE', 'CODE', 'DFN',
        'EM', 'FONT', 'I', 'INS', 'DEL', 'KBD', 'LABEL', 'MARK', 'NOBR', 'Q', 'S', 'SAMP', 'SMALL', 'SPAN',
        'STRIKE', 'STRONG', 'SUB', 'SUP', 'TT', 'U', 'VAR', 'WBR']);
    function isBlank(code) {
        return code === 32 || code === 9 || code === 10 || code === 13 || code === 12 || code === 160;
    }
    const NeedsMapping = /[\t\n\r\f\u00A0]|[ \t\n\r\f\u00A0]{2}/;

    // Lower case where case does not matter; a character whose lower case is longer stays as it
    // is, so that every character keeps its place.
    function foldCase(text, caseSensitive) {
        if (caseSensitive) {
            return text;
        }
        const lower = text.toLocaleLowerCase();
        if (lower.length === text.length) {
            return lower;
        }
        let out = '';
        for (const c of text) {
            const l = c.toLocaleLowerCase();
            out += l.length === c.length ? l : c;
        }
        return out;
    }

    function blockOf(node) {
        let element = node.parentNode;
        while (element && element.nodeType === Node.ELEMENT_NODE && InlineElements.has(element.nodeName)) {
            element = element.parentNode;
        }
        return element;
    }

    // The text of the page as it reads: text nodes joined over inline elements, a line break
    // between blocks, every run of blanks (a non-breaking one too) as one blank. `pieces` tells for
    // each text node where its characters stand in `text`, and, where blanks were merged, the
    // offset in the node of each character taken (`offsets`; null when they are the node's own).
    function readText(root, caseSensitive) {
        const chunks = [];
        const pieces = [];
        let length = 0;
        let afterBlank = true;
        let parted = false;
        let lastBlock = null;
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
            acceptNode(node) {
                return node.nodeType === Node.ELEMENT_NODE && SkippedParents.has(node.nodeName)
                        ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT;
            }
        });
        while (walker.nextNode()) {
            const node = walker.currentNode;
            if (node.nodeType === Node.ELEMENT_NODE) {
                parted = parted || !InlineElements.has(node.nodeName);
                continue;
            }
            const data = node.data;
            if (data.length === 0) {
                continue;
            }
            const block = blockOf(node);
            if (block !== lastBlock) {
                parted = true;
                lastBlock = block;
            }
            if (parted && length > 0) {
                chunks.push('\n');
                ++length;
                afterBlank = true;
            }
            parted = false;
            let taken = data;
            let offsets = null;
            if (NeedsMapping.test(data) || (afterBlank && isBlank(data.charCodeAt(0)))) {
                taken = '';
                const kept = [];
                for (let i = 0; i < data.length; ++i) {
                    const blank = isBlank(data.charCodeAt(i));
                    if (blank && afterBlank) {
                        continue;
                    }
                    taken += blank ? ' ' : data[i];
                    kept.push(i);
                    afterBlank = blank;
                }
                offsets = kept;
            } else {
                afterBlank = data[data.length - 1] === ' ';
            }
            if (taken.length === 0) {
                continue;
            }
            pieces.push({ node: node, start: length, length: taken.length, offsets: offsets });
            chunks.push(foldCase(taken, caseSensitive));
            length += taken.length;
        }
        return { text: chunks.join(''), pieces: pieces };
    }

    const view = {
        applyCompatibilityStyle(css) {
            // A page that carries the style already is not laid out again.
            const style = styleElement('tovira-compat');
            if (style.textContent !== css) {
                style.textContent = css;
            }
        },

        anchors() {
            const names = [];
            for (const element of document.querySelectorAll('a[name], [id]')) {
                const name = element.nodeName === 'A' && element.hasAttribute('name')
                        ? element.getAttribute('name') : element.id;
                if (name && !name.startsWith('tovira-')) {
                    names.push(name);
                }
            }
            return names;
        },

        findAnchor(name) {
            for (const element of document.getElementsByName(name)) {
                if (element.nodeName === 'A') {
                    return element;
                }
            }
            return document.getElementById(name);
        },

        scrollToAnchor(name) {
            const element = view.findAnchor(name);
            if (element) {
                element.scrollIntoView(true);
            }
            return !!element;
        },

        scrollTop() {
            const scroller = document.scrollingElement || document.documentElement;
            return Math.round(scroller.scrollTop);
        },

        setScrollTop(y) {
            const scroller = document.scrollingElement || document.documentElement;
            scroller.scrollTop = y;
        },

        elementOuterHtml(id) {
            const element = document.getElementById(id);
            return element ? element.outerHTML : '';
        },

        bodyInnerHtml() {
            return document.body ? document.body.innerHTML : '';
        },

        selectionHtml() {
            const selection = window.getSelection();
            if (!selection || selection.rangeCount === 0) {
                return '';
            }
            const holder = document.createElement('div');
            for (let i = 0; i < selection.rangeCount; ++i) {
                holder.appendChild(selection.getRangeAt(i).cloneContents());
            }
            return holder.innerHTML;
        },

        selectionFragment(withoutMarks) {
            const selection = window.getSelection();
            if (!selection || selection.rangeCount === 0 || selection.isCollapsed) {
                return '';
            }
            const holder = document.createElement('div');
            for (let i = 0; i < selection.rangeCount; ++i) {
                const range = selection.getRangeAt(i);
                let piece = range.cloneContents();
                for (let node = range.commonAncestorContainer; node && node !== document.body
                         && node !== document.documentElement; node = node.parentNode) {
                    if (node.nodeType !== Node.ELEMENT_NODE) {
                        continue;
                    }
                    const wrapper = node.cloneNode(false);
                    wrapper.appendChild(piece);
                    piece = wrapper;
                }
                holder.appendChild(piece);
            }
            if (withoutMarks) {
                for (const mark of holder.querySelectorAll('.' + MatchClass + ', a[_find]')) {
                    mark.replaceWith(...mark.childNodes);
                }
            }
            return holder.innerHTML;
        },

        highlight(words, caseSensitive) {
            view.clearHighlight();
            const wanted = words.filter(word => word.length > 0)
                    .sort((a, b) => b.length - a.length) // the longest alternative wins where words overlap
                    .map(escapeForPattern);
            if (wanted.length === 0 || !document.body) {
                return 0;
            }
            styleElement('tovira-highlight').textContent =
                    '.' + MatchClass + ' { background: #ffff00 !important; color: #000000 !important; }\n'
                    + '.' + MatchClass + '.' + CurrentClass + ' { background: #ff9632 !important; }\n';
            // The u flag folds case by Unicode rules, so Cyrillic (and Ё/ё) match either case.
            const pattern = new RegExp(wanted.join('|'), caseSensitive ? 'gu' : 'giu');
            let count = 0;
            for (const node of textNodesOf(document.body)) {
                const text = node.data;
                pattern.lastIndex = 0;
                let match = pattern.exec(text);
                if (!match) {
                    continue;
                }
                const parts = [];
                let from = 0;
                while (match) {
                    if (match.index > from) {
                        parts.push(document.createTextNode(text.slice(from, match.index)));
                    }
                    const span = document.createElement('span');
                    span.className = MatchClass;
                    span.id = MatchIdPrefix + (++count);
                    span.textContent = match[0];
                    parts.push(span);
                    from = match.index + match[0].length;
                    match = pattern.exec(text);
                }
                replaceWithParts(node, parts, from);
            }
            return count;
        },

        // Finding in a document: each word in turn, its matches numbered after the earlier words'
        // ones, each wrapped as <a _find="k" id="find"> in the find colour (a match that runs over
        // several text nodes, a word split by <b> or a link, gets one such element in each). Words
        // of one character (after trimming) are skipped; the rest are looked for as given, blanks
        // included, in the text as it reads (see readText).
        findWords(words, caseSensitive, color) {
            view.clearHighlight();
            if (!document.body) {
                return 0;
            }
            const style = 'background-color: #' + color + '; color: #FFFFFF; text-decoration:none;';
            let count = 0;
            for (const word of words) {
                if (word.trim().length <= 1) {
                    continue;
                }
                const needle = foldCase(word.replace(/\u00A0/g, ' '), caseSensitive);
                const read = readText(document.body, caseSensitive);
                // The pieces of every match, grouped by the text node they lie in.
                const byNode = new Map();
                let at = read.text.indexOf(needle);
                let piece = 0;
                while (at >= 0) {
                    const k = ++count;
                    const end = at + needle.length;
                    while (piece < read.pieces.length && read.pieces[piece].start + read.pieces[piece].length <= at) {
                        ++piece;
                    }
                    for (let p = piece; p < read.pieces.length && read.pieces[p].start < end; ++p) {
                        const part = read.pieces[p];
                        const from = Math.max(at, part.start) - part.start;
                        const to = Math.min(end, part.start + part.length) - part.start;
                        const range = {
                            k: k,
                            from: part.offsets ? part.offsets[from] : from,
                            to: part.offsets ? part.offsets[to - 1] + 1 : to
                        };
                        if (!byNode.has(part.node)) {
                            byNode.set(part.node, []);
                        }
                        byNode.get(part.node).push(range);
                    }
                    at = read.text.indexOf(needle, end);
                }
                for (const [node, ranges] of byNode) {
                    const text = node.data;
                    const parts = [];
                    let from = 0;
                    for (const range of ranges) {
                        if (range.from > from) {
                            parts.push(document.createTextNode(text.slice(from, range.from)));
                        }
                        const mark = document.createElement('a');
                        mark.setAttribute('_find', String(range.k));
                        mark.id = 'find';
                        mark.setAttribute('style', style);
                        mark.textContent = text.slice(range.from, range.to);
                        parts.push(mark);
                        from = range.to;
                    }
                    replaceWithParts(node, parts, from);
                }
            }
            return count;
        },

        // The match numbered n becomes the current one (red, its first part scrolled into view);
        // the one numbered `previous` gets the find colour back.
        setFindCurrent(n, previous, color) {
            let first = null;
            for (const mark of document.querySelectorAll('a[_find]')) {
                const k = parseInt(mark.getAttribute('_find'), 10) || 0;
                if (k === previous && previous > 0) {
                    mark.style.backgroundColor = '#' + color;
                } else if (k === n) {
                    mark.style.backgroundColor = 'red';
                    first = first || mark;
                }
            }
            if (first) {
                first.scrollIntoView({ block: 'center' });
            }
            return !!first;
        },

        clearHighlight() {
            // Backwards, so that a node is put back before its neighbours' stand-ins are taken out.
            for (let i = marks.length - 1; i >= 0; --i) {
                const mark = marks[i];
                const first = mark.parts[0];
                if (first.parentNode) {
                    first.parentNode.insertBefore(mark.node, first);
                }
                for (const part of mark.parts) {
                    if (part.parentNode) {
                        part.parentNode.removeChild(part);
                    }
                }
            }
            marks = [];
            current = null;
            const style = document.getElementById('tovira-highlight');
            if (style) {
                style.remove();
            }
        },

        // A long page is shown from a file with its first part; once that has been painted, the
        // whole page's body takes the place of the partial one. The whole file is parsed apart
        // from the page, by the same parser and in the encoding the page was read in (the two
        // files share their head), so the body is the one a load of the whole file would make.
        // Answers 'wait' while nothing has been painted yet, true when the body is whole.
        completeBody(address, partName, force) {
            if (decodeURIComponent(location.pathname.split('/').pop()) !== partName) {
                return false;
            }
            if (!force && performance.getEntriesByName('first-contentful-paint').length === 0) {
                return 'wait';
            }
            const request = new XMLHttpRequest();
            request.open('GET', address, false);
            request.overrideMimeType('text/html; charset=' + document.characterSet);
            request.send();
            if (!request.responseText) {
                return false;
            }
            const whole = new DOMParser().parseFromString(request.responseText, 'text/html');
            if (!whole.body || !document.body) {
                return false;
            }
            view.clearHighlight();
            document.body.replaceWith(document.adoptNode(whole.body));
            return true;
        },

        setCurrentMatch(n) {
            if (current) {
                current.classList.remove(CurrentClass);
                current = null;
            }
            const element = document.getElementById(MatchIdPrefix + n);
            if (!element || !element.classList.contains(MatchClass)) {
                return false;
            }
            element.classList.add(CurrentClass);
            element.scrollIntoView({ block: 'center' });
            current = element;
            return true;
        }
    };

    window.toviraView = view;
    view.applyCompatibilityStyle(window.toviraCompatibilityStyle !== undefined
            ? window.toviraCompatibilityStyle : '%DEFAULT_COMPATIBILITY_STYLE%');
})();

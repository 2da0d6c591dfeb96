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
        // ones, each wrapped as <a _find="k" id="find"> in the find colour. Words of one character
        // (after trimming) are skipped; the rest are looked for as given, blanks included.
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
                const needle = caseSensitive ? word : word.toLocaleLowerCase();
                for (const node of textNodesOf(document.body)) {
                    const text = node.data;
                    const hay = caseSensitive ? text : text.toLocaleLowerCase();
                    let at = hay.indexOf(needle);
                    if (at < 0 || hay.length !== text.length) {
                        continue;
                    }
                    const parts = [];
                    let from = 0;
                    while (at >= 0) {
                        if (at > from) {
                            parts.push(document.createTextNode(text.slice(from, at)));
                        }
                        const mark = document.createElement('a');
                        mark.setAttribute('_find', String(++count));
                        mark.id = 'find';
                        mark.setAttribute('style', style);
                        mark.textContent = text.slice(at, at + word.length);
                        parts.push(mark);
                        from = at + word.length;
                        at = hay.indexOf(needle, from);
                    }
                    replaceWithParts(node, parts, from);
                }
            }
            return count;
        },

        // The match numbered n becomes the current one (red, scrolled into view); the one numbered
        // `previous` gets the find colour back.
        setFindCurrent(n, previous, color) {
            let done = 0;
            for (const mark of document.querySelectorAll('a[_find]')) {
                const k = parseInt(mark.getAttribute('_find'), 10) || 0;
                if (k === previous && previous > 0) {
                    mark.style.backgroundColor = '#' + color;
                    ++done;
                } else if (k === n) {
                    mark.style.backgroundColor = 'red';
                    mark.scrollIntoView({ block: 'center' });
                    ++done;
                }
                if (done === 2) {
                    break;
                }
            }
            return done;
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

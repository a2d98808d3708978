// Runs before the program (--pre-js). Served from a web server, the page is an app that works
// offline through its service worker; opened as a file it asks for nothing more. The browser
// looks for a new build each time the page starts: once the new build's worker has taken over,
// a notice in the window offers to load it, and the next start opens it anyway.

(function () {
    if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator))
        return;
    var workers = navigator.serviceWorker;
    // The worker script itself never comes from the HTTP cache, or a new build would wait for
    // the cached copy to expire. Browsers look for a new worker on their own only now and then;
    // each start looks, and without a network finds nothing and stays as it is.
    workers.register('service-worker.js', { updateViaCache: 'none' }).then(function (r) {
        if (r.active)
            return r.update().catch(function () {});
    }, function (e) {
        console.info('Offline use unavailable: ' + e.message);
    });
    // The first worker taking over the page brings nothing new; a later one brings a new build.
    var current = workers.controller;
    workers.addEventListener('controllerchange', function () {
        var previous = current;
        current = workers.controller;
        var area = document.getElementById('Form1');
        if (!previous || !area || document.getElementById('newVersion'))
            return;
        var notice = document.createElement('button');
        notice.id = 'newVersion';
        notice.type = 'button';
        notice.textContent = Module.newVersionText || '';
        notice.addEventListener('click', function () {
            location.reload();
        });
        area.appendChild(notice);
    });
})();

// Plays a bundled sound. The web view's media stack cannot load the app's
// own origin directly, so the bytes are fetched and played from a blob URL.
// Resolves when playback has started; rejects if it cannot play.
function _play_sound(path, audio) {
  audio = audio || new Audio();
  return fetch(path)
    .then(function (response) {
      if (!response.ok) throw new Error('cannot load ' + path);
      return response.blob();
    })
    .then(function (blob) {
      var url = URL.createObjectURL(blob);
      audio.addEventListener('ended', function () { URL.revokeObjectURL(url); }, { once: true });
      audio.src = url;
      return audio.play();
    });
}

// Plays one of the page's <audio> elements through _play_sound.
function _play_audio_element(selector) {
  var el = document.querySelector(selector);
  if (!el) return Promise.reject(new Error('no audio element ' + selector));
  return _play_sound(el.getAttribute('src'), el);
}

// Start-up: runs once each time the start page loads.
function init() {
  _play_audio_element('#start-sound').catch(function (e) {
    console.log('start sound: ' + e.message);
  });
}

init();

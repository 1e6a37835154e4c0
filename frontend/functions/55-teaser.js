// The home page's greeting teaser, run once at start-up.
async function intro_stats() {
  var data = await userData();
  if (!data || !data.user) return;
  var psuedo = await getItem('psuedo_user');
  $$('.intro-stats .username').text(psuedo && psuedo.name ? psuedo.name : 'Anonymous');
  var area = document.querySelector('.type-writer');
  if (!area) return;
  area.innerHTML = _lang_switcher('stats_intro_txt');
  animateTextTyping(area);
}

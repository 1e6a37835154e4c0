// The home page's parts that other pages share: the contacts button, the
// notice sheet, the advert strips, the typing animation and the greeting of
// the hour.

// A value written as HTML text (also safe inside a quoted attribute).
function _home_escape(value) {
  return String(value == null ? '' : value)
    .replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// Fills the home page's contacts button: bottom to top, the student chooser,
// WhatsApp, e-mail and telephone.
async function showContacts() {
  var data = await userData();
  var user = (data && data.user) || {};
  var number = String(user.zip || '') + String(user.contact || '');
  var $buttons = $$('.pexo-contacts');
  $buttons.html(
    '<a href="#" id="add-psuedo-user" class="pexo-contact-icons contact-students" title="Students">' +
      '<i class="f7-icons">person_round_fill</i></a>' +
    '<a href="https://api.whatsapp.com/send?phone=' + _home_escape(number) + '&amp;text=I%20love%20Pexo%20Dededed"' +
      ' class="external pexo-contact-icons contact-whatsapp" title="WhatsApp">' +
      '<i class="f7-icons">chat_bubble_fill</i></a>' +
    '<a href="mailto:' + _home_escape(contact_email) + '" class="external pexo-contact-icons contact-email" title="E-mail">' +
      '<i class="f7-icons">email_fill</i></a>' +
    '<a href="tel:' + _home_escape(number) + '" class="external pexo-contact-icons contact-phone" title="Phone">' +
      '<i class="f7-icons">phone_fill</i></a>'
  );
  $buttons.find('#add-psuedo-user').on('click', function (e) {
    e.preventDefault();
    _popup_open('.popup-psuedo-users');
  });
}

// Opens the notice sheet with the class's notices, if there are any.
function noticeSheet(data) {
  var notices = data && data.notices;
  if (!notices || !notices.length) return;
  _sheet('.notice-sheet', notices);
}

// Fills every advert strip of the document with the class's adverts; with a
// subject name, only the adverts that name that subject.
async function show_adverts(subject = null) {
  var data = await userData();
  if (!data) return;
  var content = data.assets_temp || {};
  var adverts = content.adverts;
  var kept = adverts;
  if (subject) {
    var record = (content.subjects || []).find(function (s) { return s && s.name === subject; });
    if (!record || !record.id) return;
    kept = (adverts || []).filter(function (advert) {
      if (!advert || !advert.subject) return false;
      try {
        var ids = JSON.parse(advert.subject);
        return Array.isArray(ids) && ids.some(function (id) { return String(id) === String(record.id); });
      } catch (e) {
        return false;
      }
    });
  }
  if (!adverts) return;

  var slides = (kept || []).map(function (advert) {
    var link = '<a href="' + _home_escape(advert.link) + '" class="external">';
    if (advert.text) {
      return '<div class="swiper-slide slide-text">' + link +
        '<span>' + _home_escape(String(advert.text).substring(0, 100)) + '</span></a></div>';
    }
    return '<div class="swiper-slide slide-img">' + link +
      '<img src="' + _home_escape(advert.img) + '" alt=""></a></div>';
  }).join('');

  // The present sliders go first, so that none keeps timers over the old slides.
  $$('.swiper-container').each(function (i, el) {
    if (el.swiper && el.swiper.destroy) el.swiper.destroy(true, true);
  });
  $$('.swiper-wrapper').html('').append(slides);
  _swiper_container();
}

// (Re)creates the slider of every advert strip.
function _swiper_container() {
  $$('.swiper-container').each(function (i, el) {
    if (el.swiper && el.swiper.destroy) el.swiper.destroy(true, true);
    app.swiper.create(el, {
      autoplay: { delay: 3000 },
      speed: 400,
      spaceBetween: 10,
      loop: true,
      slidesPerView: 1,
      // Widths from which each number of slides is in view.
      breakpointsInverse: true,
      breakpoints: {
        320: { slidesPerView: 1 },
        480: { slidesPerView: 1 },
        640: { slidesPerView: 2 },
        1300: { slidesPerView: 3 },
        2000: { slidesPerView: 5 },
      },
    });
  });
}

// Types the text of `node` out again, one character at a time.
function animateTextTyping(node) {
  if (!node) return;
  var text = node.textContent;
  node.innerHTML = '';
  node.classList.add('typing');
  var i = 0;
  var next = function () {
    if (i >= text.length) {
      setTimeout(function () { node.classList.remove('typing'); }, 20 + Math.random() * 150);
      return;
    }
    var ch = text.charAt(i);
    i += 1;
    var span = document.createElement('span');
    if (ch === '\n') span.appendChild(document.createElement('br'));
    else span.textContent = ch;
    node.appendChild(span);
    setTimeout(next, 20 + Math.random() * 100);
  };
  next();
}

// The greeting of the hour, by the local clock.
function greetings() {
  var hour = new Date().getHours();
  if (hour < 12) return _lang_switcher('morning_greet');
  if (hour < 18) return _lang_switcher('afternoon_greet');
  return _lang_switcher('evening_greet');
}

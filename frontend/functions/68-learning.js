// Learning content outside the quiz: the no-content notice, the subjects
// page and its subject board, the three subject hubs, notes, structural
// questions, videos, and the reference pages (dictionary, careers,
// partners, tutors). Every page reads the current learner record once when
// it is initialised; nothing here is written to the store except through
// `_reset` after the server accepts a change.

// Text put into markup as text.
function _esc(value) {
  return $$('<div>').text(value == null ? '' : String(value)).html();
}

// True for a present value (also an empty list or map). For an absent one,
// the preloader-style notice and an alert of `no_content_msg`, and false:
// the caller stops drawing its page.
function _no_content(value) {
  if (value !== undefined && value !== null) return true;
  show_dialog(_lang_switcher('no_content_msg'));
  _alert(_lang_switcher('no_content_msg'));
  setTimeout(_close, 1000);
  return false;
}

// Renders `template` with the subject list into `placeholder`.
function display_user_subjects(data, template, placeholder) {
  if (!data) return;
  load_DOM(template, data, placeholder);
  setTimeout(_close, 1000);
}

// The learner's subject ids: the profile's JSON text, or an empty list.
function _profile_subjects(user) {
  if (!user || user.subjects === undefined || user.subjects === null || user.subjects === '') return [];
  try {
    var list = JSON.parse(user.subjects);
    return Array.isArray(list) ? list : [];
  } catch (e) {
    return [];
  }
}

// ---- Subject board ----

// The catalogue split into the subjects the learner lacks and those they
// have, in catalogue order. Ids are compared exactly: 7 is not "7".
function _split_catalogue(tools, owned) {
  var absent = [];
  var present = [];
  (Array.isArray(tools) ? tools : []).forEach(function (entry) {
    if (!entry || !entry.subject) return;
    if (owned.indexOf(entry.subject.id) === -1) absent.push(entry);
    else present.push(entry);
  });
  return { absent: absent, present: present };
}

function _absent_subject_row(entry) {
  var chips = (Array.isArray(entry.topic) ? entry.topic : []).map(function (t) {
    return '<div class="topic-id" class-name="' + _esc(t.class_name) + '" subject-name="' + _esc(t.topic_subj) +
      '" topic-id="' + _esc(entry.subject.id + '-' + t.topic_class) + '">' + _esc(t.class_name) + '</div>';
  }).join('');
  return '<li class="subject-item" subject-id="' + _esc(entry.subject.id) + '">' +
    '<span class="subject-board-name">' + _esc(entry.subject.name) + '</span>' + chips + '</li>';
}

function _present_subject_row(entry) {
  return '<li class="subject-item">' + _esc(entry.subject.name) + '</li>';
}

// Asks the server for its subject catalogue and opens the board.
async function _open_subject_board($page) {
  var data = await userData();
  var user = (data && data.user) || {};
  _show_loader();
  if (!_network_status('show_alert')) return;
  var query = { id: user._key, system: user.system };
  if (user.secret) query.secret = user.secret;
  var answer = await _json_read('Misc/load_all_online_subjects_by_eduSystem/', query);
  if (!answer || answer.status !== 'success') return;
  var owned = _profile_subjects(user);
  var split = _split_catalogue(answer.tools, owned);
  var $popup = $page.find('.popup-subjects');
  $popup.find('.subjects-board-container .absent-subject-container').html(split.absent.map(_absent_subject_row).join(''));
  $popup.find('.subjects-board-container .user-subject-container').html(split.present.map(_present_subject_row).join(''));
  $popup.find('.topic-id').on('click', function () {
    var chip = this;
    app.dialog.confirm(
      _lang_switcher('subject_switch', _esc(chip.getAttribute('subject-name')), _esc(chip.getAttribute('class-name'))),
      'Pexo Subjects',
      function () { _add_board_subject(owned, chip.getAttribute('topic-id'), $popup); },
    );
  });
  _popup_open($popup[0]);
}

// Sends the learner's list extended by one entry; the server's yes resets
// the record so that the next status check brings the new content.
async function _add_board_subject(owned, entry, $popup) {
  var data = await userData();
  var user = (data && data.user) || {};
  var extended = owned.concat([entry]);
  app.popup.close($popup[0]);
  _show_loader();
  if (!_network_status('show_alert')) return;
  var answer = await _json_read('Misc/update_user_subjects', {
    subjects: JSON.stringify(extended),
    system: user.system,
    user_id: user._key,
    secret: user.secret || '',
  });
  if (!answer || answer.status !== 'success') return;
  // The server's list becomes the profile's, so the board shows it at once.
  if (answer.data && typeof answer.data.subjects === 'string') await _merge_into_profile(user._key, { subjects: answer.data.subjects });
  _reset();
}

// ---- Hubs ----

// One row per subject name of `field`, in stored order.
function _hub_rows(field, route) {
  return Object.keys(field).map(function (name) {
    return '<li><div class="item-content">' +
      '<div class="item-media"><div class="el-box">' + _esc(name.substring(0, 3)) + '</div></div>' +
      '<div class="item-inner"><a href="' + route + encodeURIComponent(name) + '/" class="button hub-subject">' +
      _esc(name) + '</a></div></div></li>';
  }).join('');
}

// ---- Notes ----

// The image, or the red block naming the subject when the note has none.
function _note_picture(note, src) {
  if (note.img) return '<img src="' + _esc(src) + '" alt="' + _esc(note.subject) + '" width="100%">';
  return '<div class="pexo-center notes-non-img">' + _esc(note.subject) + '</div>';
}

async function _note_card(note, subject) {
  var src = note.img ? await get_img(note.img) : null;
  var label = note.lang === 'fr-FR' ? 'LIRE PLUS ...' : 'READ MORE ...';
  return '<div class="card notes-card"><div class="card-content card-content-padding">' +
    '<div class="pexo-card-title"><h3>' + note.topic + '</h3></div>' + _note_picture(note, src) + '</div>' +
    '<div class="card-footer"><a href="/detailed-notes/' + encodeURIComponent(subject) + '/' +
    encodeURIComponent(note.id) + '/" class="link">' + label + '</a></div></div>';
}

async function _detailed_note_card(note, subject) {
  var src = note.img ? await get_img(note.img) : null;
  return '<div class="card detailed-note-card">' +
    '<div class="card-content card-content-padding note-body" data-lang="' + _esc(note.lang || '') + '">' +
    '<a href="#" class="read-me"><i class="f7-icons color-pink">volume_fill</i></a>' +
    '<div class="pexo-card-title"><h3>' + note.topic + '</h3></div>' + _note_picture(note, src) +
    '<hr>' + (note.text == null ? '' : note.text) + '</div>' +
    '<div class="card-footer pexo-center"><a href="/evaluation/' + encodeURIComponent(subject) +
    '/" class="button button-fill stop-reading">Take The Quiz Now</a></div></div>';
}

// Pictures inside the markup of a note or a structural question are named
// (data-img), as a question's picture is: each gets its source from the
// learner record's images.
function _named_pictures(root, data) {
  $$(root).find('img[data-img]').each(function () {
    this.setAttribute('src', _img_in(data, this.getAttribute('data-img')));
  });
}

// The text a speaker button reads: its card's visible text, the button's
// own icon left out, made fit to be spoken (_spoken).
function _note_reading(block) {
  var button = $$(block).find('.read-me');
  button.css('display', 'none');
  var text = block.innerText;
  button.css('display', '');
  return _spoken(text, block.getAttribute('data-lang'));
}

// Words for the signs of formulas, which speech engines skip or misread.
var SPOKEN_SIGNS = {
  fr: [[/kΩ/g, ' kiloohms'], [/MΩ/g, ' mégohms'], [/(\d\s?)mA\b/g, '$1 milliampères'], [/\s=\s/g, ' égale '], [/≈/g, ' environ '], [/≠/g, ' différent de '], [/≤/g, ' inférieur ou égal à '],
    [/≥/g, ' supérieur ou égal à '], [/→/g, ' donne '], [/×/g, ' fois '], [/÷/g, ' divisé par '], [/\s\/\s/g, ' divisé par '],
    [/√/g, ' racine carrée de '], [/Ω/g, ' ohms'], [/°C/g, ' degrés Celsius'], [/(\p{L})\/(\p{L})/gu, '$1 par $2']],
  en: [[/kΩ/g, ' kilohms'], [/MΩ/g, ' megohms'], [/(\d\s?)mA\b/g, '$1 milliamperes'], [/\s=\s/g, ' equals '], [/≈/g, ' about '], [/≠/g, ' is not equal to '], [/≤/g, ' is less than or equal to '],
    [/≥/g, ' is greater than or equal to '], [/→/g, ' gives '], [/×/g, ' times '], [/÷/g, ' divided by '], [/\s\/\s/g, ' divided by '],
    [/√/g, ' square root of '], [/Ω/g, ' ohms'], [/°C/g, ' degrees Celsius'], [/(\p{L})\/(\p{L})/gu, '$1 per $2']],
};
var SUPERSCRIPT_DIGITS = '⁰¹²³⁴⁵⁶⁷⁸⁹';

// A card's text as it should be spoken: every line (a title, a paragraph, a
// list item, a table row) ends in a pause; table cells are parted by commas;
// a power of ten and the signs of formulas are said in words.
function _spoken(text, lang) {
  var words = /^fr/i.test(lang || '') ? SPOKEN_SIGNS.fr : SPOKEN_SIGNS.en;
  var power = /^fr/i.test(lang || '') ? ' puissance ' : ' to the power ';
  var minus = /^fr/i.test(lang || '') ? 'moins ' : 'minus ';
  var lines = String(text).split(/\n+/).map(function (line) {
    line = line.split('\t').map(function (cell) { return cell.trim(); }).filter(Boolean).join(', ');
    if (line && !/[.!?:;,…]$/.test(line)) line += '.';
    return line;
  }).filter(Boolean);
  var out = lines.join('\n');
  var digits = function (sup) { return sup.split('').map(function (c) { return SUPERSCRIPT_DIGITS.indexOf(c); }).join(''); };
  // 10⁻³ is "10 puissance moins 3"; an ion's charge (Cl⁻, Fe³⁺) is "Cl moins", "Fe 3 plus".
  out = out.replace(/(\d)(⁻?)([⁰¹²³⁴⁵⁶⁷⁸⁹]+)/g, function (all, digit, sign, exp) {
    return digit + power + (sign ? minus : '') + digits(exp);
  });
  out = out.replace(/(\p{L})([⁰¹²³⁴⁵⁶⁷⁸⁹]*)([⁺⁻])/gu, function (all, letter, n, sign) {
    return letter + ' ' + (n ? digits(n) + ' ' : '') + (sign === '⁺' ? 'plus' : minus.trim());
  });
  words.forEach(function (pair) { out = out.replace(pair[0], pair[1]); });
  return out.replace(/[ \t]+/g, ' ').replace(/\( /g, '(').trim();
}

// ---- Videos ----

var VIDEO_PERMISSIONS = 'accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture';

function _video_card(video, subject) {
  return '<div class="card video-card"><div class="card-content">' +
    '<iframe width="100%" height="300" frameborder="0" src="https://www.youtube.com/embed/' + _esc(video.link) +
    '" allow="' + VIDEO_PERMISSIONS + '" allowfullscreen></iframe></div>' +
    '<div class="card-footer"><a href="/evaluation/' + encodeURIComponent(subject) + '/" class="button button-fill video-quiz">' +
    _esc(subject) + ' Quiz</a></div></div>';
}

// ---- Dictionary ----

// One group per subject text, in the order of its first entry.
function _dictionary_groups(entries) {
  var groups = [];
  var bySubject = new Map();
  (entries || []).forEach(function (e) {
    if (!e) return;
    if (!bySubject.has(e.subject)) {
      var group = { subject: e.subject, subject_data: [] };
      bySubject.set(e.subject, group);
      groups.push(group);
    }
    bySubject.get(e.subject).subject_data.push({ subject: e.subject, word: e.word, meaning: e.meaning });
  });
  return groups;
}

// ---- Careers ----

// An institution given as plain text is shown as a named institution with
// no town, contacts or programmes.
function _institution_block(inst) {
  var record = typeof inst === 'string' ? { name: inst, town: '', contacts: '', programmes: '' } : (inst || {});
  var contacts = record.contacts ? String(record.contacts) : '';
  var phone = contacts ? '<a href="' + _esc(contacts.split(';')[0].trim()) + '" class="link external institution-contact">' +
    '<i class="f7-icons" style="font-size:20px">phone_round_fill</i></a> ' : '';
  var place = record.town ? '<b>' + _esc(record.name) + '</b>, ' + _esc(record.town) + '.' : '<b>' + _esc(record.name) + '</b>.';
  return '<div class="institution-block">' + phone + place + '<hr><i>' + _lang_switcher('profession_other_programmes') +
    '</i> <b>' + _esc(record.programmes || '') + '</b></div>';
}

function _profession_description(profession) {
  var subjects = profession.subjects == null ? '' : profession.subjects;
  return '<b>' + _lang_switcher('profession_name') + '</b> ' + _esc(profession.name) + '<hr>' +
    '<b>' + _lang_switcher('profession_subjects') + '</b> ' + _esc(Array.isArray(subjects) ? subjects.join(', ') : subjects) + '<hr>' +
    '<b>' + _lang_switcher('profession_description') + '</b> ' + (profession.description || '') + '<hr>' +
    '<b>' + _lang_switcher('profession_institutions') + '</b><br>' +
    (Array.isArray(profession.institutions) ? profession.institutions : []).map(_institution_block).join('');
}

// ---- Partners ----

// The first number of a partner's JSON list as a "tel:" address, or ''.
function _partner_phone(number) {
  var list;
  try {
    list = JSON.parse(number);
  } catch (e) {
    return '';
  }
  if (!Array.isArray(list) || !list.length || !list[0]) return '';
  return 'tel:' + String(list[0]).replace(/[^+\d]/g, '');
}

async function _partner_card(partner) {
  var src = await get_img(partner.img);
  var label = partner.lang === 'fr-FR' ? 'LIRE PLUS...' : 'READ MORE...';
  return '<div class="card partner-card">' +
    '<div class="card-header partner-picture" style="background-image:url(\'' + _esc(src) + '\')">' +
    '<span class="partner-category">' + _esc(partner.category) + '</span></div>' +
    '<div class="card-content card-content-padding"><p class="date">' + _esc(partner.name) + '</p>' +
    '<div class="partner-text">' + String(partner.text || '').substring(0, 100) + '</div></div>' +
    '<div class="card-footer"><a href="/partner/' + encodeURIComponent(partner.id) + '/" class="link">' + label + '</a></div></div>';
}

// ---- Tutors ----

// The `teacher` ids of the profile's subscriptions.
function _subscribed(user) {
  if (!user || !user.subscribed) return [];
  try {
    var list = JSON.parse(user.subscribed);
    return Array.isArray(list) ? list : [];
  } catch (e) {
    return [];
  }
}

// The tutors map as the template draws it: one entry per subject, each
// tutor marked when the learner is already their student.
function _tutor_groups(teachers, user) {
  var taken = _subscribed(user).map(function (s) { return s && s.teacher; });
  return Object.keys(teachers || {}).map(function (subject) {
    return {
      subject: _esc(subject),
      tutors: (Array.isArray(teachers[subject]) ? teachers[subject] : []).map(function (t) {
        return { id: _esc(t.id), username: _esc(t.username), taken: taken.indexOf(t.id) !== -1 };
      }),
    };
  });
}

// A tap on a tutor's badge: one tutor per subject, then the learner's yes,
// then the request; the server's yes resets the record.
async function _subscribe_tutor(badge) {
  if (!_network_status('show-alert')) return;
  var data = await userData();
  if (!data) return;
  var user = data.user || {};
  var content = data.assets_temp || {};
  var subject = $$(badge).parents('.pexo-badge-parent').attr('data-key');
  var tutorId = $$(badge).attr('data-id');
  var record = (content.subjects || []).find(function (s) { return s && s.name === subject; });
  var subjectId = record ? record.id : undefined;
  var tutor = ((content.teachers || {})[subject] || []).find(function (t) { return t && t.id == tutorId; });
  if (!tutor) return;
  var students = [];
  try {
    students = JSON.parse(tutor.teachers_students || '[]');
  } catch (e) { /* no list */ }
  var already = (Array.isArray(students) && students.indexOf(user._key) !== -1) ||
    _subscribed(user).some(function (s) { return s && s.subject == subjectId; });
  if (already) {
    show_dialog(_lang_switcher('student_subscription_exist'));
    return;
  }
  app.dialog.confirm(
    _lang_switcher('student_subscription_alert', _esc(tutor.username)),
    greetings() + ', ' + _esc(user.name) + ' !',
    function () {
      _show_loading_text(_lang_switcher('teacher_subscription_processing_text', _esc(user.name), _esc(tutor.username)));
      _tutor_subscription(user, tutor.id).then(async function (answer) {
        if (!answer || answer.status !== 'success') return;
        // The server's subscriptions and tutors become the profile's; the
        // reset puts the tutors into the content and the list is drawn again.
        var given = answer.data || {};
        await _merge_into_profile(user._key, {
          subscribed: typeof given.subscribed === 'string' ? given.subscribed : undefined,
          teachers: given.teachers && typeof given.teachers === 'object' ? given.teachers : undefined,
        });
        await _reset();
        setTimeout(close_dialog, 2000);
        var $page = $$(badge).parents('.page');
        var fresh = await userData();
        if ($page.length && document.body.contains($page[0]) && fresh) _draw_tutors($page, fresh);
      });
    },
  );
}

// ---- Server requests of these pages ----

// Asks the server to make the learner the tutor's student.
function _tutor_subscription(user, tutorId) {
  return _fetch_read('Misc/teacher_subscription/' + encodeURIComponent(user._key) + '/' + encodeURIComponent(tutorId) +
    '?secret=' + encodeURIComponent(user.secret || ''));
}

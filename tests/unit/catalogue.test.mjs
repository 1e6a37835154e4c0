// The text catalogue (frontend/functions/30-lang.js), run as the classic
// script it is, in a context whose navigator language the tests choose.
// Run with: node --test tests/unit/catalogue.test.mjs

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SOURCE = fs.readFileSync(path.join(ROOT, 'frontend/functions/30-lang.js'), 'utf8');

// Every key of the catalogue, in its order.
const KEYS = `morning_greet afternoon_greet evening_greet student_greeting slogan home_news home_careers home_faqs
home_mcqs home_notes home_structurals home_essay home_video home_dictionary home_partners home_games home_settings
home_top_scores home_statistics teacher learning_tips learning_tip miscellaneous learning_tools class_modules
class_dictionary dictionary exit_app exit_app_msg switch_user switch_user_msg reg_close_btn reg_signup_btn
reg_login_btn register login reg_form login_form reg_name reg_gender reg_email reg_password reg_system reg_phone
reg_school reg_class logging_in reg_email_incorrect reg_pass_incorrect reg_school_incorrect reg_class_incorrect
email_invalid err_form_fields err_signup err_login err_number_exists err_email_exists user_credentials_incorrect
err_email err_no_email err_number welcome contact_admin err_internet retry unloaded offline online err_update
data_synced data_taken data_upated first_upate success danger no_content no_content_msg no_stats no_stats_msg
no_word reset_processing_text update_info add_class add_class_popup settings_page current_user resources
upcoming_features user_details user_name user_gender user_class user_school user_educational_system focal_point
partners_page an_issue loading_text self_mock_mode_msg mock_mode_msg categories_msg lessons_msg evaluations
evaluation_subject choose_topic shuffle_mcqs mark_now congratulations see_results see_stats feedback_excellent
feedback_excellent_msg feedback_great feedback_great_msg feedback_good feedback_good_msg feedback_not_good_enough
feedback_not_good_msg feedback_not_good results_page statistics_page cumulated_scores marksheet stats_subject
stats_topic stats_percentage stats_time_taken stats_date_time pie_chart polar_chart bar_chart stats_intro_txt
top_scores brain_teaser start_brain_teaser correct_answer wrong_answer missed_answer notes essays structurals videos
career_orientation career_options orientation_verdict no_orientation_verdict profession_name profession_subjects
profession_description profession_institutions profession_other_programmes teacher_title student_subscription_alert
teacher_subscription_processing_text student_subscription_exist structural_submit_msg structural_submit_success
corrected_script see_corrected_script subject_switch`.split(/\s+/);

// Keys the application added to the catalogue, each after the key it is
// listed behind.
const ADDED = {
  no_questions_msg: 'no_stats_msg',
  save_failed: 'err_update',
  save_failed_msg: 'err_update',
  store_damaged: 'reset_processing_text',
  store_damaged_msg: 'reset_processing_text',
  store_start_again: 'reset_processing_text',
  store_set_aside_failed: 'reset_processing_text',
  revision_heading: 'subject_switch',
  daily_review: 'subject_switch',
  daily_review_topic: 'subject_switch',
  my_mistakes: 'subject_switch',
  mistakes_topic: 'subject_switch',
  mastery_line: 'subject_switch',
  notebook_waiting: 'subject_switch',
  notebook_take_quiz: 'subject_switch',
  notebook_your_answer: 'subject_switch',
  notebook_blank: 'subject_switch',
  notebook_right_answer: 'subject_switch',
  notebook_since: 'subject_switch',
  notebook_empty: 'subject_switch',
  notebook_see: 'subject_switch',
  revision_plan: 'subject_switch',
  plan_counts: 'subject_switch',
  plan_never: 'subject_switch',
  exam_bepc: 'subject_switch',
  exam_probatoire: 'subject_switch',
  exam_bac: 'subject_switch',
  exam_end_of_year: 'subject_switch',
  exam_days_left: 'subject_switch',
  exam_tomorrow: 'subject_switch',
  exam_today: 'subject_switch',
  exam_passed: 'subject_switch',
  exam_date_unset: 'subject_switch',
  exam_date_title: 'subject_switch',
  exam_date_label: 'subject_switch',
  exam_date_clear: 'subject_switch',
};
const ALL_KEYS = KEYS.flatMap((k) => [k, ...Object.keys(ADDED).filter((a) => ADDED[a] === k)]);

// Runs the script in a fresh context. `navigator.language` can be changed
// between lookups through the returned `navigator`; console.log calls are kept.
function load(language) {
  const navigator = { language };
  const logged = [];
  const context = vm.createContext({ navigator, console: { log: (...args) => logged.push(args) } });
  new vm.Script(SOURCE, { filename: '30-lang.js' }).runInContext(context);
  return { lookup: context._lang_switcher, navigator, logged };
}

const en = load('en-GB').lookup;
const fr = load('fr-FR').lookup;

describe('catalogue entries', () => {
  test('has exactly the 160 keys and the added ones, each with an English and a French text', () => {
    assert.equal(KEYS.length, 160);
    for (const [language, lookup] of [['en', en], ['fr', fr]]) {
      for (const key of ALL_KEYS) {
        const text = lookup(key);
        assert.equal(typeof text, 'string', `${language} ${key}`);
        assert.notEqual(text.trim(), '', `${language} ${key}`);
      }
    }
    // A missing key shows the whole catalogue: exactly these keys.
    const { lookup, logged } = load('fr-FR');
    assert.equal(lookup('no_such_key'), undefined);
    assert.equal(logged.length, 1);
    assert.deepEqual(Object.keys(logged[0][0]), ALL_KEYS);
  });

  test('a missing key, or a name of the object prototype, gives undefined', () => {
    for (const key of ['no_such_key', 'toString', '__proto__', '', undefined]) {
      const { lookup, logged } = load('en-US');
      assert.equal(lookup(key), undefined, String(key));
      assert.equal(logged.length, 1, String(key));
    }
  });

  // [lookup, key, arguments, exact text]
  const TEXTS = [
    [en, 'morning_greet', [], 'Good morning'],
    [fr, 'afternoon_greet', [], 'Bon après-midi'],
    [fr, 'slogan', [], 'éducation sans frontiers'],
    [fr, 'class_dictionary', [], 'Dictionaire De Classe '],
    [en, 'user_name', [], 'Name: '],
    [fr, 'user_school', [], 'École : '],
    [en, 'teacher_title', [], 'Tr. '],
    [en, 'no_content_msg', [], 'Your content did not load successfully! <br>Please go to settings and click on UPDATE INFORMATION  '],
    [en, 'first_upate', [], 'Your data ha been updated!'],
    [en, 'success', [], '<span style="color:#4caf50">CONGRATULATIONS!!!</span>'],
    [fr, 'danger', [], '<span style="color:#f44336">DESOLER!</span>'],
    [fr, 'loading_text', [], 'Détends-toi et prépare-toi!<br>Pexo Tutor construit les questions juste pour vous<br><div class="text-color-green">Cars vous êtes spécial !</div>'],
    [fr, 'stats_date_time', [], 'DATE | TEMPS'],
    [en, 'stats_intro_txt', [], 'Congratulations! You are making progress<br>\n\t\t\tSee your statistics to know more are your progress'],
    [fr, 'stats_intro_txt', [], 'Félicitations ! Vous progressez<br>\n\t\t\tConsultez vos statistiques pour en savoir plus sur vos progrès'],
    [fr, 'switch_user_msg', [], "Vous etes su point de changer d'utilisateur, nous ferons en sorte que cela soit rapide et facile pour vous."],
    [fr, 'teacher_subscription_processing_text', ['Awa', 'Ngono'], "Veuillez Awa, faire preuve d'un peu de patience pendant que nous vous inscrivons à  <strong><em>Pr. Ngono</em></strong>. <br>Cela ne prend généralement pas beaucoup de temps, mais cela dépend de votre connexion internet."],
    // Arguments: filled in order; one not passed reads "null".
    [en, 'student_greeting', ['Good evening', 'Paul'], 'Good evening Paul!'],
    [en, 'student_greeting', ['Good evening'], 'Good evening null!'],
    [en, 'correct_answer', [7], 'Nice one! You scored 7'],
    [en, 'correct_answer', [], 'Nice one! You scored null'],
    [en, 'welcome', ['Awa', 'Seconde A', 'French Cameroun', '+237', '699112233'],
      'Welcome <b>Awa</b> to <b>Seconde A</b> in the <b>French Cameroun</b> Educational system.<br>Reach us 24/7 on <a href="tel:+237699112233">+237699112233</a>.<br>We will do our best to assist you in your education.<br><strong>Good Luck!</strong>'],
    [fr, 'orientation_verdict', ['SVT', 'Cameroun', 'Medecine'],
      'Vous semblez avoir des bonnes notes en <b>SVT</b>.<br> Au <b>Cameroun</b> envisager de suivre des cours en <b>Medecine</b> a/au <b>null</b>.'],
    // The two "already exists" texts write nothing for a missing or empty argument.
    [en, 'err_number_exists', [], 'This phone number <b></b> already exists, please contact the administration!'],
    [en, 'err_number_exists', [''], 'This phone number <b></b> already exists, please contact the administration!'],
    [fr, 'err_number_exists', ['237699112233'], "Ce numéro de téléphone <b>237699112233</b> existe déjà, veuillez contacter l'administration !"],
    [fr, 'err_email_exists', [], "Ce e-mail <b></b> existe déjà, veuillez contacter l'administration !"],
    [en, 'err_email_exists', ['awa@example.cm'], 'This e-mail <b>awa@example.cm</b> already exists, please contact the administration!'],
  ];
  test('texts are exact, with their arguments filled in', () => {
    for (const [lookup, key, args, text] of TEXTS) {
      assert.equal(lookup(key, ...args), text, `${lookup === en ? 'en' : 'fr'} ${key} ${JSON.stringify(args)}`);
    }
  });

  test('the French texts of our own are French renderings of the English ones', () => {
    // offline and the reset notice take no arguments.
    for (const key of ['offline', 'reset_processing_text', 'save_failed', 'save_failed_msg']) {
      const text = fr(key);
      assert.notEqual(text, en(key), key);
      assert.doesNotMatch(text, /null|Pr\.|\$\{/, key);
    }
    assert.match(fr('offline'), /hors ligne/);
    assert.match(fr('reset_processing_text'), /<br>/);
    // The unsaved result: plain text, saying it is kept.
    assert.match(fr('save_failed'), /non enregistré/);
    assert.match(fr('save_failed_msg'), /n'a pas pu être enregistré.*conservé/);
    assert.match(en('save_failed_msg'), /could not be saved.*kept/);
    for (const key of ['save_failed', 'save_failed_msg']) assert.doesNotMatch(en(key) + fr(key), /</, key);
    const subject = fr('subject_switch', 'SVT', 'Seconde A');
    assert.match(subject, /<strong>SVT<\/strong>, <strong>Seconde A<\/strong>/);
    assert.doesNotMatch(subject, /xxx/);
  });

  // The home labels cut to their first 12 characters.
  const CUTS = [
    ['teacher', 'ONLINE TUTOR', 'TUTEURS ENLI'],
    ['learning_tips', 'LEARNING TIP', "CONSEILS D'A"],
    ['home_games', 'BRAIN TEASER', 'JEUX EDUCATI'],
    ['home_structurals', 'STRUCTURAL', 'QUESTION-REP'],
  ];
  test('the cut home labels read as expected in both languages', () => {
    for (const [key, english, french] of CUTS) {
      assert.equal(en(key).substring(0, 12), english, key);
      assert.equal(fr(key).substring(0, 12), french, key);
    }
  });
});

describe('language choice', () => {
  const LANGUAGES = [
    ['fr-FR', 'COURS'], ['fr-CA', 'COURS'], ['fr', 'COURS'],
    ['en-GB', 'NOTES'], ['en', 'NOTES'], ['de-DE', 'NOTES'], ['pt-BR', 'NOTES'], ['', 'NOTES'],
    ['FR-fr', 'NOTES'], [undefined, 'NOTES'],
  ];
  test('follows the first two characters of the navigator language, English otherwise', () => {
    for (const [language, text] of LANGUAGES) {
      assert.equal(load(language).lookup('home_notes'), text, String(language));
    }
  });

  test('is taken again at every lookup', () => {
    const { lookup, navigator } = load('en-GB');
    const seen = [];
    for (const language of ['en-GB', 'fr-CA', 'de-DE', 'fr', '']) {
      navigator.language = language;
      seen.push(lookup('home_settings'));
    }
    assert.deepEqual(seen, ['SETTINGS', 'PARAMETRES', 'SETTINGS', 'PARAMETRES', 'SETTINGS']);
  });
});

// Keys named literally by the front-end's scripts and page templates.
function usedKeys() {
  const files = [
    ...fs.readdirSync(path.join(ROOT, 'frontend/functions')).filter((f) => f.endsWith('.js')).map((f) => `frontend/functions/${f}`),
    'src/index.html',
    ...fs.readdirSync(path.join(ROOT, 'src/pages')).filter((f) => f.endsWith('.html')).map((f) => `src/pages/${f}`),
  ];
  // Helpers that take a catalogue key as their first argument: [name, file] (every file when null).
  const helpers = [['_lang_switcher', null], ['line', 'frontend/functions/65-settings.js']];
  const uses = [];
  for (const file of files) {
    const text = fs.readFileSync(path.join(ROOT, file), 'utf8');
    for (const [name, only] of helpers) {
      if (only && only !== file) continue;
      const call = new RegExp(`(?<![\\w$.])${name}\\(\\s*(['"\`])([^'"\`]*)\\1`, 'g');
      for (const m of text.matchAll(call)) uses.push([file, m[2]]);
    }
  }
  // The home labels set by _translate_home_page are listed in tables there.
  for (const m of SOURCE.matchAll(/\[\s*'\.home-[a-z-]+',\s*(?:'[a-z_]+',\s*)?'([a-z_]+)',\s*(?:true|false)\s*\]/g)) {
    uses.push(['frontend/functions/30-lang.js', m[1]]);
  }
  return uses;
}

test('every key the front-end names exists in both languages', () => {
  const uses = usedKeys();
  const keys = new Set(uses.map(([, key]) => key));
  // The home page labels alone name 15 keys.
  assert.ok(keys.size >= 15, `only ${keys.size} keys found`);
  for (const [file, key] of uses) {
    assert.ok(ALL_KEYS.includes(key), `${file}: unknown key ${key}`);
    assert.equal(typeof en(key), 'string', `${file}: ${key} (en)`);
    assert.equal(typeof fr(key), 'string', `${file}: ${key} (fr)`);
  }
});

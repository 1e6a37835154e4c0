// Fixed shapes of the class bundle and of the reference lists, and the small
// predicates every part of the pipeline uses to read them.

export const CLASS_KEYS = ['f1', 'f2', 'f3', 'f4', 'f5', 'f6', 'f7', 'f8', 'f9', 'f10', 'f11', 'f12'];

// Field order of the learner profile `user` as written into every bundle.
export const PROFILE_FIELDS = [
  '_key', 'name', 'email', 'number', 'class', 'subjects', 'class_memo', 'class_public',
  'gender', 'gender_public', 'system', 'system_public', 'max', 'country_name', 'zip',
  'start', 'digits', 'contact', 'currency', 'pub_name', 'pub_shop', 'pub_city',
  'pub_town', 'pub_region',
];
// Fields that differ from class to class; all the others come from the shared profile.
export const PER_CLASS_PROFILE_FIELDS = ['_key', 'name', 'class'];
// How many ", "-separated entries the personalisation lists hold.
export const PUB_LIST_SIZES = { pub_name: 3, pub_shop: 2, pub_city: 1, pub_town: 4, pub_region: 5 };

export const SUBJECT_FIELDS = [
  'id', 'name', 'subject_id', 'subject_name', 'subject_topics', 'subject_mcqs',
  'subject_notes', 'subject_structural', 'subject_essay', 'subject_videos',
  'subject_forum', 'username', 'class_topic', 'category', 'admin_contact',
  'admin_email', 'admin_portfolio', 'admin_pub',
];
export const SUBJECT_TABLE_KINDS = {
  subject_topics: 'topics', subject_mcqs: 'mcqs', subject_notes: 'notes',
  subject_structural: 'structural', subject_essay: 'essay', subject_videos: 'videos',
};
export const QUESTION_LANGS = ['fr-FR', 'FR-fr', 'EN-us'];
// The `lang` of each subject's questions: SVT and ECM "fr-FR", Anglais "EN-us", every other subject "FR-fr".
export const SUBJECT_LANGS = { SVT: 'fr-FR', ECM: 'fr-FR', Anglais: 'EN-us' };
export const DEFAULT_SUBJECT_LANG = 'FR-fr';
// A topic (or category) quiz draws ten questions: fewer would leave it short.
export const MIN_TOPIC_QUESTIONS = 10;

// A revision sheet: the length of the sheet itself, in words, and the least
// number of open questions it asks.
export const SHEET_WORDS = { min: 300, max: 700 };
export const MIN_SHEET_QUESTIONS = 3;

// Placeholders that the front-end replaces in question texts and explanations.
export const MARKERS = ['_name_', '_country_', '_region_', '_shop_', '_city_', '_town_', '_currency_'];
// Markers replaced by a random pick, drawn again for every text (question, each choice, explanation).
export const RANDOM_MARKERS = ['_name_', '_region_', '_shop_', '_town_'];

export const REFERENCE_SHAPES = {
  dictionary: { word: 'text', meaning: 'text', subject: 'text' },
  tips: { id: 'text', content: 'text', status: 'text' },
  faqs: { faq_id: 'text', faq_question: 'text', faq_answer: 'text', faq_status: 'text', country: 'text|null' },
  careers: { id: 'text', subject: 'text', career: 'text', institution: 'text', edu_system: 'text', country: 'text|null' },
  professions: { id: 'text', name: 'text', description: 'text', institutions: 'institutions', institution: 'text' },
  partners: {
    id: 'text', name: 'text', category: 'text', text: 'text', lang: 'text', number: 'json-list',
    img: 'image', website: 'text', location: 'text',
  },
};
export const REFERENCE_LISTS = Object.keys(REFERENCE_SHAPES);
export const REFERENCE_ID_FIELD = { tips: 'id', faqs: 'faq_id', careers: 'id', professions: 'id', partners: 'id' };
export const INSTITUTION_FIELDS = ['name', 'town', 'contacts', 'programmes'];
export const ESSAY_FIELDS = ['id', 'lang', 'topic', 'subject', 'content', 'response', 'img'];
export const VIDEO_FIELDS = ['id', 'title', 'topic', 'link'];

export const IMAGE_TYPES = { '.svg': 'image/svg+xml', '.jpg': 'image/jpg', '.jpeg': 'image/jpg', '.png': 'image/png' };
export const MAX_IMAGE_BYTES = 64 * 1024;

export const isText = (v) => typeof v === 'string';
export const isNonEmptyText = (v) => typeof v === 'string' && v.trim() !== '';
export const isPlainObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

// Small learner records in the shapes of the class bundles, for tests that
// must not depend on which questions ship.
const SUBJECTS = [
  ['1', 'SVT', 'biology'], ['2', 'Anglais', 'english'], ['4', 'Physique', 'physics'], ['7', 'Chimie', 'chemistry'],
  ['8', 'Geographie', 'geography'], ['10', 'Informatique', 'computer_science'], ['12', 'Mathematique', 'mathematics'],
  ['13', 'Histoire', 'history'], ['14', 'PCT', 'pct'], ['15', 'ECM', 'citizenship'],
];

export function subjectRecords() {
  return SUBJECTS.map(([id, name, word]) => ({
    id, name, subject_id: id, subject_name: name,
    subject_topics: `z_${word}_topics_tbl`, subject_mcqs: `z_${word}_mcqs_tbl`, subject_notes: `z_${word}_notes_tbl`,
    subject_structural: `z_${word}_structural_tbl`, subject_essay: `z_${word}_essay_tbl`, subject_videos: `z_${word}_videos_tbl`,
    subject_forum: '', username: 'Admin', class_topic: '5', category: '0', admin_contact: '677000000',
    admin_email: null, admin_portfolio: '', admin_pub: '0',
  }));
}

export function question(subjectId, subjectName, id, topic = { id: '1', name: 'Theme: Sub-topic' }, extra = {}) {
  return {
    question_id: String(id), category: null, topic: topic.id, class: '["5"]', _class: '5',
    subject: [subjectId, subjectName], topic_arr: [topic],
    question: `Question ${id} of ${subjectName}?`,
    answers: { a: `right ${id}`, b: `wrong b ${id}`, c: `wrong c ${id}`, d: `wrong d ${id}` },
    explanation: `Because ${id}.`, lang: 'FR-fr', img: null, ...extra,
  };
}

// A learner record: key "5" / "Seconde A" unless told otherwise.
export function learner(key = '5', name = 'Seconde A', overrides = {}) {
  const { user = {}, assets_temp = {}, assets_perm = {}, ...rest } = overrides;
  return {
    _key: key,
    user: {
      _key: key, name, email: 'learner@example.cm', number: '', class: key,
      subjects: '["1","2","3","4","5","7","8","9","10","11","12","13","14","15","16","17"]',
      class_memo: '1722656159', class_public: 'Seconde A', gender: '1', gender_public: 'Male', system: '2',
      system_public: 'French Cameroun', max: '50', country_name: 'Cameroun', zip: '+237', start: '6', digits: '9',
      contact: '699112233', currency: 'frs CFA', pub_name: 'Awa, Paul, Ngono', pub_shop: 'Mahima, Dovv',
      pub_city: 'Douala', pub_town: 'Bafoussam, Garoua, Bertoua, Kribi', pub_region: 'Centre, Littoral, Ouest, Nord, Est',
      ...user,
    },
    assets_temp: {
      subjects: subjectRecords(), notices: [],
      mcqs: { SVT: [question('1', 'SVT', '101'), question('1', 'SVT', '102')], Histoire: [question('13', 'Histoire', '201')] },
      notes: [], structurals: [], essays: [], videos: [],
      ...assets_temp,
    },
    assets_perm: { dictionary: [], tips: [], faqs: [], careers: [], professions: [], partners: [], ...assets_perm },
    imgs: [{ name: '1.png', file: 'data:image/png;base64,' + 'A'.repeat(40) }],
    ...rest,
  };
}

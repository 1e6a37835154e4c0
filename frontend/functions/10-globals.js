// Mock-exam categories used by the evaluation pages and the score uploads.
const pexo = {
  country_mock: 'country-mock',
  school_mock: 'school-mock',
  teacher_mock: 'teacher-mock',
  mock_mode: 'mock-category',
};

var mainView = app.views.create('.view-main');

var $$ = Dom7;

// The account server's API root. The scheme and host are build settings
// (PEXO_SERVER_SCHEME, PEXO_SERVER_HOST, see the README).
var base_url = '@PEXO_SERVER_SCHEME@://@PEXO_SERVER_HOST@/SERVER/api_v3/';

// The maker's contact address (build setting PEXO_CONTACT_EMAIL).
var contact_email = '@PEXO_CONTACT_EMAIL@';

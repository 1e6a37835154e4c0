// The text catalogue: every text of the front-end that exists in English and
// in French, looked up by key. The language follows the web view's preferred
// language at every lookup; there is no setting for it.

// "fr" when the navigator's language tag starts with "fr", "en" when it starts
// with "en", and "en" for anything else (an empty tag included).
function _current_lang() {
  var tag = (typeof navigator !== 'undefined' && navigator.language) || '';
  var lang = String(tag).substring(0, 2);
  return lang === 'fr' || lang === 'en' ? lang : 'en';
}

// A value written into a catalogue text that is drawn as markup: its text,
// escaped, so that a name or a subject from the server or the learner shows
// as typed and never becomes an element. An absent value stays absent.
function _text_arg(value) {
  if (value === undefined || value === null) return value;
  return String(value).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
}

// The text of `str` in the current language, with the arguments a to e written
// in (an argument not passed reads "null"). The catalogue is built afresh for
// every call. A key that is not in it logs the catalogue and gives undefined.
function _lang_switcher(str, a = null, b = null, c = null, d = null, e = null) {
  var lang = _current_lang();
  var catalogue = {
    morning_greet: {
      en: `Good morning`,
      fr: `Bonjour`,
    },
    afternoon_greet: {
      en: `Good afternoon`,
      fr: `Bon après-midi`,
    },
    evening_greet: {
      en: `Good evening`,
      fr: `Bonsoir`,
    },
    student_greeting: {
      en: `${a} ${b}!`,
      fr: `${a} ${b}!`,
    },
    slogan: {
      en: `education without borders`,
      fr: `éducation sans frontiers`,
    },
    home_news: {
      en: `News`,
      fr: `Journal`,
    },
    home_careers: {
      en: `CAREERS`,
      fr: `CARRIÈRES`,
    },
    home_faqs: {
      en: `FAQs`,
      fr: `FAQs`,
    },
    home_mcqs: {
      en: `MCQs`,
      fr: `QCMs`,
    },
    home_notes: {
      en: `NOTES`,
      fr: `COURS`,
    },
    home_structurals: {
      en: `STRUCTURAL`,
      fr: `QUESTION-REPONSE`,
    },
    home_essay: {
      en: `ESSAY`,
      fr: `REDACTION`,
    },
    home_video: {
      en: `VIDEOS`,
      fr: `VIDEOS`,
    },
    home_dictionary: {
      en: `DICTIONARY`,
      fr: `DICTIONAIRE`,
    },
    home_partners: {
      en: `PARTNERS`,
      fr: `PARTENAIRES`,
    },
    home_games: {
      en: `BRAIN TEASERS`,
      fr: `JEUX EDUCATIFS`,
    },
    home_settings: {
      en: `SETTINGS`,
      fr: `PARAMETRES`,
    },
    home_top_scores: {
      en: `TOP SCORES`,
      fr: `TOP SCORES`,
    },
    home_statistics: {
      en: `STATISTICS`,
      fr: `STATISTIQUES`,
    },
    teacher: {
      en: `ONLINE TUTORS`,
      fr: `TUTEURS ENLIGNE`,
    },
    learning_tips: {
      en: `LEARNING TIPS`,
      fr: `CONSEILS D'APPRENTISSAGE`,
    },
    learning_tip: {
      en: `Tip`,
      fr: `conseil`,
    },
    miscellaneous: {
      en: `Miscellaneous`,
      fr: `Divers`,
    },
    learning_tools: {
      en: `Learning Tools`,
      fr: `Outils d'apprentissage`,
    },
    class_modules: {
      en: `Class Modules`,
      fr: `Modules de classe`,
    },
    class_dictionary: {
      en: `Class Dictionary`,
      fr: `Dictionaire De Classe `,
    },
    dictionary: {
      en: `Dictionary`,
      fr: `Dictionnaire`,
    },
    exit_app: {
      en: `Exit App`,
      fr: `Quitter l'application`,
    },
    exit_app_msg: {
      en: `Are you sure you want to exit?`,
      fr: `Êtes-vous sûr de vouloir quitter ?`,
    },
    switch_user: {
      en: `Pexo Zizurez Users`,
      fr: `Les utilisateurs Pexo Zizurez`,
    },
    switch_user_msg: {
      en: `You are about to switch users, we will make this fast and easy for you.`,
      fr: `Vous etes su point de changer d'utilisateur, nous ferons en sorte que cela soit rapide et facile pour vous.`,
    },
    reg_close_btn: {
      en: `CLOSE`,
      fr: `FERMER`,
    },
    reg_signup_btn: {
      en: `NEW USER`,
      fr: `NOUVEAU`,
    },
    reg_login_btn: {
      en: `OLD USER`,
      fr: `ANCIEN(NE)`,
    },
    register: {
      en: `REGISTER`,
      fr: `S'ENREGISTRER`,
    },
    login: {
      en: `LOGIN`,
      fr: `SE CONNECTER`,
    },
    reg_form: {
      en: `REGISTRATION FORM`,
      fr: `FORMULAIRE D'INSCRIPTION`,
    },
    login_form: {
      en: `LOGIN FORM`,
      fr: `FORMULAIRE DE CONNEXION`,
    },
    reg_name: {
      en: `Your Name`,
      fr: `Votre nom`,
    },
    reg_gender: {
      en: `Your Gender`,
      fr: `Votre Genre`,
    },
    reg_email: {
      en: `Your E-mail`,
      fr: `Votre E-mail`,
    },
    reg_password: {
      en: `Your Password`,
      fr: `Votre Mot de Passe`,
    },
    reg_system: {
      en: `Choose an Educational System`,
      fr: `Choisir un système éducatif`,
    },
    reg_phone: {
      en: `Your Phone Number (12 digits)`,
      fr: `Votre numéro de téléphone (12 chiffres)`,
    },
    reg_school: {
      en: `Choose Your School`,
      fr: `Choisissez votre école`,
    },
    reg_class: {
      en: `Choose Your Class`,
      fr: `Choisissez votre classe`,
    },
    logging_in: {
      en: `Logging you in ...`,
      fr: `En cours de connexion ...`,
    },
    reg_email_incorrect: {
      en: `Your E-mail is incorrect, please check it again!`,
      fr: `Votre adresse électronique est incorrecte, veuillez la vérifier à nouveau !`,
    },
    reg_pass_incorrect: {
      en: `Your password is incorrect, please make sure it is at least 8 characters and try again!`,
      fr: `Votre mot de passe est incorrect, veuillez vous assurer qu'il comporte au moins 8 caractères et réessayez !`,
    },
    reg_school_incorrect: {
      en: `Your school is incorrect, please choose one!`,
      fr: `Votre école de passe est incorrect, veuillez choisir une !`,
    },
    reg_class_incorrect: {
      en: `Your class is incorrect, please choose one!`,
      fr: `Votre classe est incorrect, veuillez choisir une !`,
    },
    email_invalid: {
      en: `This email is not valid!`,
      fr: `Cet email n'est pas valid!`,
    },
    err_form_fields: {
      en: `Please fill all the fields!`,
      fr: `Veuillez remplir tous les champs !`,
    },
    err_signup: {
      en: `Signup error!`,
      fr: `Erreur d'enregistrement`,
    },
    err_login: {
      en: `Login error!`,
      fr: `Erreur de connexion`,
    },
    err_number_exists: {
      en: `This phone number <b>${a ? a : ''}</b> already exists, please contact the administration!`,
      fr: `Ce numéro de téléphone <b>${a ? a : ''}</b> existe déjà, veuillez contacter l'administration !`,
    },
    err_email_exists: {
      en: `This e-mail <b>${a ? a : ''}</b> already exists, please contact the administration!`,
      fr: `Ce e-mail <b>${a ? a : ''}</b> existe déjà, veuillez contacter l'administration !`,
    },
    user_credentials_incorrect: {
      en: `Your password is incorrect, please retry!`,
      fr: `Votre mot de passe est incorrect, veuillez reéssayer`,
    },
    err_email: {
      en: `This email is either existing already in our system or it is not allowed on our system`,
      fr: `Cet email existe déjà dans notre système ou il n'est pas autorisé dans notre système`,
    },
    err_no_email: {
      en: `This email does not exist in our system, please verify and retry`,
      fr: `Cet email n'existe pas dans notre système, veuillez verifier et reéssayer`,
    },
    err_number: {
      en: `This number is either invalid, existing already in our system or it is not allowed on our system`,
      fr: `Ce numéro n'est pas valide, il existe déjà dans notre système ou il n'est pas autorisé dans notre système`,
    },
    welcome: {
      en: `Welcome <b>${a}</b> to <b>${b}</b> in the <b>${c}</b> Educational system.<br>Reach us 24/7 on <a href="tel:${d}${e}">${d}${e}</a>.<br>We will do our best to assist you in your education.<br><strong>Good Luck!</strong>`,
      fr: `Bienvenu <b>${a}</b> a <b>${b}</b> dans le système éducatif <b>${c}</b>.<br>Contactez nous 24/7 au <a href="tel:${d}${e}">${d}${e}</a>.<br>Nous ferons de notre mieux pour vous aider dans vos études.<br><strong>Bonne chance!</strong>`,
    },
    contact_admin: {
      en: `Go to Pexo Zizurez settings and contact admin!`,
      fr: `Allez dans les paramètres de Pexo Zizurez et contactez l'administrateur`,
    },
    err_internet: {
      en: `Internet connection error!`,
      fr: `Erreur de connexion`,
    },
    retry: {
      en: `Please check your internet connection then retry or contact admin`,
      fr: `Veuillez vérifier votre connexion Internet puis réessayer ou contacter l'administrateur`,
    },
    unloaded: {
      en: `Unsuccessful Loading of data`,
      fr: `Échec du chargement des données`,
    },
    offline: {
      en: `You are offline! Sorry, this functionality requires you to be connected to the internet.`,
      fr: `Vous êtes hors ligne ! Désolé, cette fonctionnalité nécessite une connexion à internet.`,
    },
    online: {
      en: `You are online!`,
      fr: `Vous êtes en ligne`,
    },
    err_update: {
      en: `Update error`,
      fr: `Erreur de mise à jour`,
    },
    save_failed: {
      en: `Result not saved`,
      fr: `Résultat non enregistré`,
    },
    save_failed_msg: {
      en: `This result could not be saved on this computer: its storage may be full. It is kept and will be saved as soon as possible, at your next quiz or when the app starts again.`,
      fr: `Ce résultat n'a pas pu être enregistré sur cet ordinateur : son espace de stockage est peut-être plein. Il est conservé et sera enregistré dès que possible, à votre prochain quiz ou au prochain démarrage de l'application.`,
    },
    data_synced: {
      en: `Your data has been synchronised!`,
      fr: `Vos données ont été synchronisées`,
    },
    data_taken: {
      en: `You have already taken this exam before!`,
      fr: `Vous avez deja prit cet examen`,
    },
    data_upated: {
      en: `Your data is updated!`,
      fr: `Vos données sont mises à jour`,
    },
    first_upate: {
      en: `Your data ha been updated!`,
      fr: `Vos données ont été mises à jour`,
    },
    success: {
      en: `<span style="color:#4caf50">CONGRATULATIONS!!!</span>`,
      fr: `<span style="color:#4caf50">FELICITATIONS!!!</span>`,
    },
    danger: {
      en: `<span style="color:#f44336">SORRY!</span>`,
      fr: `<span style="color:#f44336">DESOLER!</span>`,
    },
    no_content: {
      en: `No Content!`,
      fr: `Pas de contenu!`,
    },
    no_content_msg: {
      en: `Your content did not load successfully! <br>Please go to settings and click on UPDATE INFORMATION  `,
      fr: `Vos contenus n'on pas pu chargé correctement! <br>Veuillez vous rendre dans les paramètres de Pexo Zizurez et cliquer sur MISE À JOUR DES INFORMATIONS.`,
    },
    no_stats: {
      en: `No Statistics!`,
      fr: `Pas de statistiques!`,
    },
    no_stats_msg: {
      en: `You have no statistics yet, start by taking evaluations now`,
      fr: `Vous n'avez pas encore de statistiques, commencez par faire des évaluations maintenant`,
    },
    no_questions_msg: {
      en: `There are no questions for this choice yet. Please choose another one.`,
      fr: `Il n'y a pas encore de questions pour ce choix. Veuillez en choisir un autre.`,
    },
    no_word: {
      en: `There are no words in your dictionary, please go online to load them`,
      fr: `Il n'y a pas de mots dans votre dictionnaire, veuillez aller en ligne pour les charger`,
    },
    reset_processing_text: {
      en: `Relax! Your account is getting a new breeze. <br>This does not usually take long, it will depend on your internet connection.`,
      fr: `Détendez-vous ! Votre compte fait peau neuve. <br>Cela ne prend généralement pas beaucoup de temps, mais cela dépend de votre connexion internet.`,
    },
    store_damaged: {
      en: `Your saved data cannot be read`,
      fr: `Vos données enregistrées sont illisibles`,
    },
    store_damaged_msg: {
      en: `The file that holds your classes and scores on this computer is damaged, so the app has not started. Nothing has been deleted: the damaged file will be kept aside. You can start again with the classes that came with the app; if you have an account, your school's server keeps the scores it has received.`,
      fr: `Le fichier qui contient vos classes et vos notes sur cet ordinateur est endommagé : l'application ne s'est donc pas lancée. Rien n'a été effacé : le fichier endommagé sera mis de côté. Vous pouvez recommencer avec les classes fournies avec l'application ; si vous avez un compte, le serveur de votre établissement garde les notes qu'il a reçues.`,
    },
    store_start_again: {
      en: `Start again`,
      fr: `Recommencer`,
    },
    store_set_aside_failed: {
      en: `The damaged file could not be moved aside. Please close the app and contact the administration.`,
      fr: `Le fichier endommagé n'a pas pu être mis de côté. Veuillez fermer l'application et contacter l'administration.`,
    },
    update_info: {
      en: `RESET APP DATA`,
      fr: `MISE À JOUR`,
    },
    add_class: {
      en: `ADD ANOTHER CLASS`,
      fr: `AJOUTER UNE AUTRE CLASSE`,
    },
    add_class_popup: {
      en: `Adding another class`,
      fr: `AJOUTER UNE AUTRE CLASSE`,
    },
    settings_page: {
      en: `SETTINGS`,
      fr: `PARAMETRES`,
    },
    current_user: {
      en: `Current User`,
      fr: `Utilisateur actuel`,
    },
    resources: {
      en: `Management of Services`,
      fr: `Gestion des Services`,
    },
    upcoming_features: {
      en: `Upcoming Features`,
      fr: `Autres service en developpement`,
    },
    user_details: {
      en: `User details:`,
      fr: `L'utilisateur`,
    },
    user_name: {
      en: `Name: `,
      fr: `Nom : `,
    },
    user_gender: {
      en: `Gender: `,
      fr: `Genre : `,
    },
    user_class: {
      en: `Class: `,
      fr: `Classe : `,
    },
    user_school: {
      en: `School: `,
      fr: `École : `,
    },
    user_educational_system: {
      en: `Educational System: `,
      fr: `Système Éducatif : `,
    },
    focal_point: {
      en: `Focal point: `,
      fr: `Point focal : `,
    },
    partners_page: {
      en: `Pexo Zizurez Partners`,
      fr: `Partenaires de Pexo Zizurez`,
    },
    an_issue: {
      en: `An issue? Report:`,
      fr: `Un souci? Signaler :`,
    },
    loading_text: {
      en: `Relax and get ready!<br>Pexo Tutor is building questions just for you<br><div class="text-color-green">because you are special!</div>`,
      fr: `Détends-toi et prépare-toi!<br>Pexo Tutor construit les questions juste pour vous<br><div class="text-color-green">Cars vous êtes spécial !</div>`,
    },
    self_mock_mode_msg: {
      en: `Personalised Mock`,
      fr: `Evaluation Personnalisée`,
    },
    mock_mode_msg: {
      en: `Mock Mode`,
      fr: `Mode Concours`,
    },
    categories_msg: {
      en: `Categories`,
      fr: `Catégories`,
    },
    lessons_msg: {
      en: `Topics & Lessons`,
      fr: `Chapitres et leçons`,
    },
    evaluations: {
      en: `MY MCQ EVALUATIONS`,
      fr: `MES EVALUATIONS EN QCM`,
    },
    evaluation_subject: {
      en: `CHOOSE A SUBJECT`,
      fr: `CHOISISSEZ UNE MATIERE`,
    },
    choose_topic: {
      en: `CHOOSE A TOPIC`,
      fr: `CHOISISSEZ UN CHAPITRE`,
    },
    shuffle_mcqs: {
      en: `SHUFFLE MCQs`,
      fr: `BASCULER LES QCMs`,
    },
    mark_now: {
      en: `Mark Now`,
      fr: `Coriger Maintenant`,
    },
    congratulations: {
      en: `CONGRATULATIONS!`,
      fr: `FELICITATION!`,
    },
    see_results: {
      en: `SEE YOUR RESULTS`,
      fr: `VOIR VOS RESULTATS`,
    },
    see_stats: {
      en: `See My Stats`,
      fr: `Voir Mes Resultats`,
    },
    feedback_excellent: {
      en: `Excellent!`,
      fr: `Excellent!`,
    },
    feedback_excellent_msg: {
      en: `You are a champion, keep-up.`,
      fr: `Vous êtes un champion, continuez ainssi`,
    },
    feedback_great: {
      en: `Great!`,
      fr: `Tres Bien!`,
    },
    feedback_great_msg: {
      en: `You can do better.`,
      fr: `Vous pouvez faire mieux.`,
    },
    feedback_good: {
      en: `Good!`,
      fr: `Bien!`,
    },
    feedback_good_msg: {
      en: `But you can do better if you revise more!`,
      fr: `Mais vous pouvez faire mieux si vous révisez davantage!`,
    },
    feedback_not_good_enough: {
      en: `Not Good Enough!`,
      fr: `Pas Assez Bien!`,
    },
    feedback_not_good_msg: {
      en: `Consider getting some help to improve.`,
      fr: `Veuillez consulter nos conseils d'apprentissage pour améliorer`,
    },
    feedback_not_good: {
      en: `Not Good!`,
      fr: `Pas Bien!`,
    },
    results_page: {
      en: `RESULTS`,
      fr: `RESULTATS`,
    },
    statistics_page: {
      en: `STATISTICS`,
      fr: `STATISTIQUES`,
    },
    cumulated_scores: {
      en: `MY CUMULATIVE STATISTICS`,
      fr: `MES STATISTIQUES CUMULEES`,
    },
    marksheet: {
      en: `MY MARKSHEET`,
      fr: `MES NOTES`,
    },
    stats_subject: {
      en: `SUBJECT`,
      fr: `MATIERE`,
    },
    stats_topic: {
      en: `TOPIC`,
      fr: `CHAPITRE`,
    },
    stats_percentage: {
      en: `PERCENTAGE`,
      fr: `POURCENTAGE`,
    },
    stats_time_taken: {
      en: `TIME TAKEN`,
      fr: `TEMPS PRIS`,
    },
    stats_date_time: {
      en: `DATE | TIME`,
      fr: `DATE | TEMPS`,
    },
    pie_chart: {
      en: `PIE CHART`,
      fr: `DIAGRAMME CIRCULAIRE`,
    },
    polar_chart: {
      en: `POLAR CHART`,
      fr: `CARTE POLAIRE`,
    },
    bar_chart: {
      en: `BAR CHART`,
      fr: `CARTE DES BARRES`,
    },
    stats_intro_txt: {
      en: `Congratulations! You are making progress<br>\n\t\t\tSee your statistics to know more are your progress`,
      fr: `Félicitations ! Vous progressez<br>\n\t\t\tConsultez vos statistiques pour en savoir plus sur vos progrès`,
    },
    top_scores: {
      en: `CLASS TOP SCORES`,
      fr: `LES MEILLEURS RESULTATS DE LA CLASSE`,
    },
    brain_teaser: {
      en: `Pexo Brain Teaser`,
      fr: `Pexo Jeux Educatif`,
    },
    start_brain_teaser: {
      en: `Start Teaser`,
      fr: `Commencer la partie`,
    },
    correct_answer: {
      en: `Nice one! You scored ${a}`,
      fr: `Bien joué ! Vous avez obtenu ${a}`,
    },
    wrong_answer: {
      en: `Wrong Answer`,
      fr: `Mauvaise Réponse`,
    },
    missed_answer: {
      en: `Sorry you missed it! You've scored`,
      fr: `Désoler ce n'est pas juste! Votre score est de`,
    },
    notes: {
      en: `MY NOTES`,
      fr: `MES COURS`,
    },
    essays: {
      en: `MY ESSAYS`,
      fr: `MES REDACTIONS`,
    },
    structurals: {
      en: `STRUCTURAL QUESTIONS`,
      fr: `MES QUESTIONS-REPONSES`,
    },
    videos: {
      en: `MY CLASS VIDEOS`,
      fr: `MES VIDEOS DE CLASSE`,
    },
    career_orientation: {
      en: `MY CAREER ORIENTATION`,
      fr: `MON ORIENTATION DE CARIERE`,
    },
    career_options: {
      en: `CLICK HERE`,
      fr: `CLIQUER ICI`,
    },
    orientation_verdict: {
      en: `You seem to be performing well in <b>${a}</b>.<br> In <b>${b}</b> consider taking courses in <b>${c}</b> at the <b>${d}</b>.`,
      fr: `Vous semblez avoir des bonnes notes en <b>${a}</b>.<br> Au <b>${b}</b> envisager de suivre des cours en <b>${c}</b> a/au <b>${d}</b>.`,
    },
    no_orientation_verdict: {
      en: `You seem to be performing well in <b>${a}</b>.<br> In <b>${b}</b> we haven't figured a career or an institution for you yet. Please just be patient we will get back to you.`,
      fr: `Vous semblez avoir des bonnes notes en <b>${a}</b>.<br> Au <b>${b}</b> nous n'avons pas encore trouver une institution pour vos competences. SVP rester en attente nous vous reviendrons.`,
    },
    profession_name: {
      en: `PROFESSION: `,
      fr: `PROFESSION : `,
    },
    profession_subjects: {
      en: `SUBJECTS: `,
      fr: `MATIERES : `,
    },
    profession_description: {
      en: `DESCRIPTION: `,
      fr: `DESCRIPTION : `,
    },
    profession_institutions: {
      en: `INSTITUTIONS: `,
      fr: `INSTITUTS : `,
    },
    profession_other_programmes: {
      en: `other programmes: `,
      fr: `autres filières : `,
    },
    teacher_title: {
      en: `Tr. `,
      fr: `Ens. `,
    },
    student_subscription_alert: {
      en: `You will be tutored by <strong><em>Tr. ${a}</em></strong>. <br>You will not be able to change tutors till the end of the school year.<br>If you will prefer another tutor, please kindly ask them to contact us.`,
      fr: `Vous serez encadré par <strong><em>Pr. ${a}</em></strong>. <br>Vous ne pourrez pas changer de tuteur avant la fin de l'année scolaire.<br>Si vous préférez un autre tuteur, demandez-lui de nous contacter.`,
    },
    teacher_subscription_processing_text: {
      en: `Please ${a}, exercise some patience while we subscribe you to <strong><em>Tr. ${b}</em></strong>. <br>This does not usually take long, it will depend on your internet connection.`,
      fr: `Veuillez ${a}, faire preuve d'un peu de patience pendant que nous vous inscrivons à  <strong><em>Pr. ${b}</em></strong>. <br>Cela ne prend généralement pas beaucoup de temps, mais cela dépend de votre connexion internet.`,
    },
    student_subscription_exist: {
      en: `You are already subscribed to this subject.`,
      fr: `Vous êtes déjà abonné à cette matière.`,
    },
    structural_submit_msg: {
      en: `A tutor will review your script soon and you will be notified immediately. <br>This question will now be pending answering`,
      fr: `Un enseignant corrigera bientôt votre devoir et vous en serez immédiatement informé. <br>Cette question est maintenant en attente de réponse`,
    },
    structural_submit_success: {
      en: `Your solution was submitted successfully`,
      fr: `Votre solution a ete soumit avec success`,
    },
    corrected_script: {
      en: `My corrected script`,
      fr: `Ma feuille corriger`,
    },
    see_corrected_script: {
      en: `SEE MY CORRECTED SCRIPT`,
      fr: `Voir ma feuille corriger`,
    },
    subject_switch: {
      en: `Are you sure you want to add this subject <strong>${a}</strong>, <strong>${b}</strong> to your subject list?. `,
      fr: `Êtes-vous sûr de vouloir ajouter la matière <strong>${a}</strong>, <strong>${b}</strong> à votre liste de matières ?`,
    },
    revision_heading: {
      en: `REVISION`,
      fr: `RÉVISION`,
    },
    daily_review: {
      en: `Today's review`,
      fr: `Révision du jour`,
    },
    daily_review_topic: {
      en: `Review: Today's session`,
      fr: `Révision: Séance du jour`,
    },
    my_mistakes: {
      en: `My mistakes`,
      fr: `Mes erreurs`,
    },
    mistakes_topic: {
      en: `Review: My mistakes`,
      fr: `Révision: Mes erreurs`,
    },
    mastery_line: {
      en: `Mastered ${a}% · recent ${b}%`,
      fr: `Maîtrisé à ${a} % · récemment ${b} %`,
    },
    notebook_waiting: {
      en: `${a === 1 ? '1 question waits' : a + ' questions wait'}`,
      fr: `${a === 1 ? '1 question en attente' : a + ' questions en attente'}`,
    },
    notebook_take_quiz: {
      en: `Take a quiz of my mistakes`,
      fr: `Faire un quiz de mes erreurs`,
    },
    notebook_your_answer: {
      en: `Your answer:`,
      fr: `Votre réponse :`,
    },
    notebook_blank: {
      en: `Left blank`,
      fr: `Sans réponse`,
    },
    notebook_right_answer: {
      en: `Right answer:`,
      fr: `Bonne réponse :`,
    },
    notebook_since: {
      en: `Missed on ${a}`,
      fr: `Manquée le ${a}`,
    },
    notebook_empty: {
      en: `No mistakes waiting: every question you missed has since been answered right on two days. Well done!`,
      fr: `Aucune erreur en attente : chaque question manquée a depuis été réussie deux jours différents. Bravo !`,
    },
    notebook_see: {
      en: `See my mistakes`,
      fr: `Voir mes erreurs`,
    },
    revision_plan: {
      en: `MY REVISION PLAN`,
      fr: `MON PLAN DE RÉVISION`,
    },
    plan_counts: {
      en: `Due today: ${a} · My mistakes: ${b} · Topics never practised: ${c}`,
      fr: `À revoir aujourd'hui : ${a} · Mes erreurs : ${b} · Chapitres jamais travaillés : ${c}`,
    },
    plan_never: {
      en: `Topics never practised: ${a}`,
      fr: `Chapitres jamais travaillés : ${a}`,
    },
    exam_bepc: {
      en: `BEPC`,
      fr: `BEPC`,
    },
    exam_probatoire: {
      en: `Probatoire`,
      fr: `Probatoire`,
    },
    exam_bac: {
      en: `Baccalaureate`,
      fr: `Baccalauréat`,
    },
    exam_end_of_year: {
      en: `End-of-year exams`,
      fr: `Examens de fin d'année`,
    },
    exam_days_left: {
      en: `${a} in ${b} days`,
      fr: `${a} dans ${b} jours`,
    },
    exam_tomorrow: {
      en: `${a} tomorrow: good luck!`,
      fr: `${a} demain : bon courage !`,
    },
    exam_today: {
      en: `${a} today: good luck!`,
      fr: `${a} aujourd'hui : bonne chance !`,
    },
    exam_passed: {
      en: `${a}: the date has passed. Set the next one in Settings.`,
      fr: `${a} : la date est passée. Indiquez la prochaine dans les paramètres.`,
    },
    exam_date_unset: {
      en: `Set the date of your exam in Settings to count the days left.`,
      fr: `Indiquez la date de votre examen dans les paramètres pour compter les jours restants.`,
    },
    exam_date_title: {
      en: `MY EXAM: ${a}`,
      fr: `MON EXAMEN : ${a}`,
    },
    exam_date_label: {
      en: `Exam date`,
      fr: `Date de l'examen`,
    },
    exam_date_clear: {
      en: `Forget the date`,
      fr: `Effacer la date`,
    },
  };
  if (Object.prototype.hasOwnProperty.call(catalogue, str)) {
    return catalogue[str][lang];
  }
  console.log(catalogue);
  return undefined;
}

// Home icons that depend on the class content: the label, the content list in
// assets_temp, the catalogue key, and whether the label is cut to 12 characters.
var _home_content_icons = [
  ['.home-notes', 'notes', 'home_notes', false],
  ['.home-mcqs', 'mcqs', 'home_mcqs', false],
  ['.home-video', 'videos', 'home_video', false],
  ['.home-structurals', 'structurals', 'home_structurals', true],
];

// Labels set whatever the learner record holds: element, catalogue key, cut.
var _home_labels = [
  ['.home-news', 'home_news', false],
  ['.home-teacher', 'teacher', true],
  ['.home-learning-tips', 'learning_tips', true],
  ['.home-careers', 'home_careers', false],
  ['.home-mcqs', 'home_mcqs', false],
  ['.home-notes', 'home_notes', false],
  ['.home-structurals', 'home_structurals', true],
  ['.home-dictionary', 'home_dictionary', false],
  ['.home-faqs', 'home_faqs', false],
  ['.home-partners', 'home_partners', false],
  ['.home-games', 'home_games', true],
  ['.home-settings', 'home_settings', false],
  ['.home-top-scores', 'home_top_scores', false],
  ['.home-statistics', 'home_statistics', false],
];

// The catalogue text of `key`, cut to its first 12 characters when `cut`.
function _home_label(key, cut) {
  var text = _lang_switcher(key);
  return cut ? text.substring(0, 12) : text;
}

// Puts the catalogue texts on the home page and the sign-up form, and hides
// the home icons of content kinds the learner's class does not have (an empty
// list; content keyed by subject is an object and always counts as present).
async function _translate_home_page() {
  var data = await userData();

  if (data && data.assets_temp) {
    _home_content_icons.forEach(function (icon) {
      var list = data.assets_temp[icon[1]];
      if (Array.isArray(list) && list.length === 0) {
        $$(icon[0]).parent().parent().css('display', 'none');
      } else {
        $$(icon[0]).html(_home_label(icon[2], icon[3]));
      }
    });
  }

  $$('.slogan-text').html(_lang_switcher('slogan'));
  $$('.input-school').html('<option>' + _lang_switcher('reg_school') + '</option>');
  $$('.input-class').html('<option>' + _lang_switcher('reg_class') + '</option>');
  $$('.input-number').attr('placeholder', _lang_switcher('reg_phone'));
  $$('.input-system').attr('placeholder', _lang_switcher('reg_system'));
  $$('.input-email').attr('placeholder', _lang_switcher('reg_email'));
  $$('.input-name').attr('placeholder', _lang_switcher('reg_name'));

  _home_labels.forEach(function (label) {
    $$(label[0]).html(_home_label(label[1], label[2]));
  });
}

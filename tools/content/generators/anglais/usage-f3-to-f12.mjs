// English vocabulary and usage for Quatrième to Terminale: reviewed tables,
// one question per line:
//   question | right answer | wrong | wrong | wrong | > explanation

import { rows, T } from '../kit/tables.mjs';

export const subject = 'Anglais';

export function topics() {
  return [
    // ---------------- Quatrième and Troisième ----------------
    T('f3', 3005, 'health-and-the-body', 'Vocabulary: Health and the body', [3, 4], rows(`
I have a ____; I ate too much. | stomach-ache | headache | toothache | sore throat | > The stomach is where food goes; too much food gives a stomach-ache.
You should see a ____ if you have a toothache. | dentist | vet | pharmacist | mechanic | > A dentist looks after teeth; a vet looks after animals.
Where do you buy medicine with a prescription? | At the chemist's (pharmacy) | At the butcher's | At the baker's | At the library | > A chemist's or pharmacy sells medicine.
Malaria is a disease carried by ____. | mosquitoes | flies | dogs | rats | > The female Anopheles mosquito carries malaria.
"I feel dizzy" means that ____. | everything seems to be turning around me | I am very hungry | I am very happy | I can run fast | > "Dizzy" = "pris de vertige".
Which part of the body do we use to hear? | The ears | The eyes | The nose | The knees | > We see with our eyes, smell with our nose and hear with our ears.
A person who looks after sick people in a hospital is a ____. | nurse | farmer | pilot | tailor | > Nurses care for patients; doctors diagnose and treat them.
"She has a high temperature" means she has a ____. | fever | cold drink | cough | cut | > A high temperature = a fever ("de la fièvre").
The doctor gave me an ____ to protect me against measles. | injection | exam | invoice | interview | > Vaccines are often given as injections.
What should you do when you cough? | Cover your mouth with your elbow | Cough on other people | Spit on the floor | Shout | > Covering your mouth stops germs from spreading.
Which word is NOT a part of the body? | Ceiling | Elbow | Ankle | Wrist | > A ceiling is the top of a room ("plafond").
"To recover" means ____. | to get better after an illness | to fall ill | to die | to go to hospital | > "He recovered quickly" = "Il s'est vite rétabli".
The opposite of "healthy" is ____. | unhealthy | healthful | wealthy | health | > The prefix un- makes the opposite: healthy → unhealthy.
I cut my finger; I need a ____. | plaster | blanket | pillow | plate | > A plaster (sticking plaster) covers a small cut.
Which food is best for strong bones? | Milk | Sweets | Soft drinks | Crisps | > Milk contains calcium, which builds bones.
`)),
    T('f3', 3006, 'school-life', 'Vocabulary: School life', [3, 4], rows(`
The person who runs a secondary school in Cameroon (a lycée) is called the ____. | principal | driver | cook | gardener | > In English, the head of a secondary school is the principal (or headteacher).
We write on the ____ with chalk. | blackboard | window | floor | door | > The teacher writes on the blackboard with chalk.
Which subject studies plants, animals and the human body? | Biology | History | Geography | Music | > Biology is "SVT / biologie".
A ____ is a book that explains the meaning of words. | dictionary | novel | diary | magazine | > A dictionary gives meanings, pronunciation and examples.
The short rest between lessons is the ____. | break | holiday | exam | timetable | > "Break" = "récréation".
The list that shows the days and times of lessons is the ____. | timetable | report card | register | notice | > A timetable = "emploi du temps".
"To fail an exam" means ____. | not to pass it | to get the best mark | to write it | to prepare it | > Pass ≠ fail.
A pupil who is absent without reason is ____. | playing truant | on holiday | ill | punctual | > "To play truant" = "faire l'école buissonnière".
The document that shows your marks at the end of the term is your ____. | report card | birth certificate | timetable | passport | > "Bulletin de notes" = report card.
Which of these is NOT a school subject? | Carpentry shop | Mathematics | Geography | Physics | > A carpentry shop is a place, not a subject.
Students who share the same class are ____. | classmates | neighbours | cousins | teammates only | > A classmate is "un camarade de classe".
The teacher calls the ____ to check who is present. | register | menu | ticket | receipt | > "Faire l'appel" = to call the register.
"Homework" is work that you do ____. | at home, after school | in the school garden | during the holidays only | with the principal | > Homework = "devoirs à la maison".
A pupil who always arrives on time is ____. | punctual | lazy | absent | noisy | > Punctual = "ponctuel".
`)),
    T('f3', 3007, 'at-the-market', 'Vocabulary: At the market and money', [3, 4], rows(`
"How much is this pineapple?" means ____. | What is the price of this pineapple? | How many pineapples are there? | Where is the pineapple? | Who sells pineapples? | > "How much…?" asks about price (uncountable) or quantity of uncountable things.
The seller says, "It's 500 francs." The buyer says, "That's too ____. Can you reduce it?" | expensive | cheap | small | free | > When a price is too high, we say it is too expensive.
"To bargain" means ____. | to discuss the price to make it lower | to pay the full price at once | to steal | to sell something free | > Bargaining ("marchander") is common in Cameroonian markets.
A person who sells meat is a ____. | butcher | baker | fishmonger | tailor | > The baker sells bread; the fishmonger sells fish.
Which question is correct for countable nouns? | How many eggs do you want? | How much eggs do you want? | How many rice do you want? | How much egg do you want? | > "Many" goes with countable plural nouns; "much" with uncountable nouns.
The money that the seller gives back to you is your ____. | change | salary | loan | tax | > If you pay 1,000 francs for a 700-franc item, your change is 300 francs.
I bought a ____ of palm oil. | bottle | slice | loaf | bar | > Liquids come in bottles; bread comes in loaves.
Which of these is a vegetable? | A cabbage | A mango | A pawpaw | A banana | > Mangoes, pawpaws and bananas are fruits.
"Cheap" is the opposite of ____. | expensive | fresh | rotten | sweet | > Cheap = "bon marché"; expensive = "cher".
A small piece of paper that proves you paid is a ____. | receipt | recipe | record | report | > Be careful: a recipe tells you how to cook.
Which expression is correct? | A loaf of bread | A bottle of bread | A can of bread | A bar of bread | > Bread: a loaf; soap: a bar; oil: a bottle.
"Rotten" tomatoes are ____. | bad and not good to eat | very fresh | green | expensive | > Rotten = "pourri".
Plantains, cassava and cocoyams are all ____. | food crops | cash crops only | animals | drinks | > They are food crops grown and eaten in Cameroon.
Which sentence is polite in a shop? | Could I have two kilos of rice, please? | Give me rice! | Rice, now! | You, rice! | > "Could I have…, please?" is a polite request.
`)),
    T('f3', 3008, 'can-must-and-should', 'Grammar: Can, must and should', [3, 4], rows(`
Ngono ____ speak three languages: French, English and Ewondo. | can | must | should | has | > "Can" expresses ability.
Pupils ____ wear their uniform at school; it is the rule. | must | can | may | would | > "Must" expresses obligation.
You look ill. You ____ see a doctor. | should | can't | mustn't | needn't to | > "Should" gives advice.
You ____ cross the road when the light is red. | mustn't | must | should | can | > "Mustn't" = it is forbidden.
____ I go to the toilet, please? | May | Must | Should | Need | > "May I…?" is a polite way to ask permission.
Which sentence is correct? | She can swim. | She cans swim. | She can to swim. | She can swims. | > Modals never take -s and are followed by the base verb without "to".
Which sentence is the negative of "He can drive"? | He can't drive. | He doesn't can drive. | He can drive not. | He not can drive. | > Modals form the negative with "not": cannot / can't.
"You don't have to come" means ____. | It is not necessary to come. | You are forbidden to come. | You must come. | You can't come. | > "Don't have to" = no obligation; "mustn't" = prohibition.
Which question asks about ability? | Can you play the guitar? | Must you play the guitar? | Should you play the guitar? | Do you must play the guitar? | > Questions with modals invert the modal and the subject.
"Could" is the past form of ____. | can | must | should | will | > "I could swim when I was six."
I think you ____ apologise to your friend. | ought to | must to | should to | can to | > "Ought to" means the same as "should" and keeps its "to".
It's a school day tomorrow, so you ____ go to bed early. | had better | had better to | better have | would better | > "Had better" + base verb gives strong advice.
`)),
    // ---------------- Seconde A and Seconde C ----------------
    T('f5', 5003, 'first-and-second-conditionals', 'Grammar: First and second conditionals', [5, 12], rows(`
If it rains tomorrow, we ____ at home. | will stay | would stay | stayed | stay would | > First conditional: if + present, will + base verb (a real possibility).
If I ____ rich, I would build a hospital in my village. | were | am | will be | have been | > Second conditional: if + past (were for all persons), would + base verb (imaginary situation).
If you heat ice, it ____. | melts | will melted | would melt | melted | > Zero conditional for general truths: if + present, present.
She will pass the exam if she ____ hard. | works | will work | would work | worked | > After "if" in the first conditional we use the present, not "will".
What would you do if you ____ a lion in the street? | saw | see | will see | have seen | > Imaginary situation: second conditional with the past.
Unless you hurry, you ____ the bus. | will miss | would miss | missed | miss | > "Unless" = "if … not": If you don't hurry, you will miss the bus.
If I were you, I ____ that money. | wouldn't spend | won't spend | didn't spend | don't spend | > "If I were you, I would…" gives advice.
Which sentence is a first conditional? | If you water the plant, it will grow. | If I had wings, I would fly. | If I had known, I would have come. | If you heat water, it boils. | > First conditional: present + will.
He ____ more friends if he were kinder. | would have | will have | has | had | > Second conditional: would + base verb in the main clause.
If the bus ____ late, we'll take a taxi. | is | will be | would be | were being | > First conditional: present in the if-clause.
"If I were a bird" describes a situation that is ____. | imaginary | certain | in the past | real and likely | > The second conditional is used for unreal present or future situations.
I'll lend you my book ____ you give it back on Monday. | provided that | unless | although | because of | > "Provided that" = only if.
If we don't protect the forest, many animals ____. | will disappear | would disappeared | disappeared | disappears | > First conditional: a likely result.
If she ____ the answer, she would tell us. | knew | knows | will know | has known | > Second conditional: imaginary present (she doesn't know).
Which sentence is correct? | If I see Paul, I will tell him. | If I will see Paul, I will tell him. | If I would see Paul, I tell him. | If I saw Paul, I will tell him. | > No "will" in the if-clause; do not mix first and second conditionals.
`)),
    T('f5', 5004, 'common-phrasal-verbs', 'Vocabulary: Common phrasal verbs', [5, 12], rows(`
Please ____ the lights when you leave the room. | turn off | turn up | turn into | turn back | > Turn off = switch off ("éteindre").
Can you ____ the baby while I go to the market? | look after | look for | look up | look into | > Look after = take care of.
I'm ____ my keys. Have you seen them? | looking for | looking after | looking at | looking like | > Look for = search for.
If you don't know a word, ____ it ____ in the dictionary. | look … up | look … after | look … for | look … out | > Look up = find information in a book or list.
The plane ____ at 6 a.m. from Douala airport. | took off | took after | took up | took in | > Take off (plane) = leave the ground ("décoller").
Why did you ____ learning the guitar? It's a pity. | give up | give in | give back | give away | > Give up = stop trying / abandon.
Please ____ the form and sign it. | fill in | fill up | fill down | fill over | > Fill in a form = complete it.
My grandmother ____ ten children. | brought up | brought in | brought back | brought out | > Bring up children = raise them ("élever").
We ____ at six to catch the first bus. | set off | set up | set down | set in | > Set off = begin a journey.
The meeting was ____ because the teacher was ill. | called off | called on | called up | called in | > Call off = cancel.
I can't ____ with this noise any longer! | put up | put off | put on | put out | > Put up with = tolerate ("supporter").
Never ____ until tomorrow what you can do today. | put off | put on | put up | put in | > Put off = postpone.
The firemen ____ the fire quickly. | put out | put off | put up | put away | > Put out a fire = extinguish it.
Children often ____ their parents. Paul really ____ his father. | take after / takes after | take off / takes off | take up / takes up | take in / takes in | > Take after = resemble an older relative.
My car ____ on the way to Bafoussam. | broke down | broke up | broke in | broke out | > Break down (machine) = stop working.
A fire ____ in the market last night. | broke out | broke down | broke up | broke off | > Break out (fire, war, disease) = start suddenly.
I ____ an old friend at the stadium yesterday. | ran into | ran out | ran over | ran after | > Run into = meet by chance.
We have ____ sugar. Can you buy some? | run out of | run into | run over | run away from | > Run out of = have no more of something.
`)),
    T('f5', 5005, 'linking-words', 'Vocabulary: Linking words', [5, 12], rows(`
He is very rich, ____ he never helps his poor neighbours. | but | because | or | unless | > "But" introduces a contrast.
She stayed at home ____ she was ill. | because | but | although | so that | > "Because" gives the reason.
It was raining, ____ we took our umbrellas. | so | because | although | unless | > "So" introduces the result.
____ he is very rich, he is not happy. | Although | Because | So | Despite | > "Although" + clause expresses contrast; "despite" is followed by a noun or -ing.
____ the rain, the match continued. | Despite | Although | Because | So | > "Despite" + noun: despite the rain.
First, wash the rice. ____, put it in boiling water. | Then | Despite | Because | However | > "Then" shows the next step in a sequence.
He studies hard ____ pass the Baccalauréat. | in order to | so that | because of | although | > "In order to" + base verb expresses purpose.
The road was closed ____ the accident. | because of | because | although | so that | > "Because of" + noun; "because" + clause.
You can have tea ____ coffee. | or | but | so | because | > "Or" introduces an alternative.
The film was long. ____, it was very interesting. | However | Because | So | Therefore | > "However" introduces a contrast between two sentences.
He didn't study; ____, he failed. | therefore | however | although | despite | > "Therefore" = so, as a result (formal).
She speaks English ____ French. | as well as | as soon as | as long as | as if | > "As well as" = and also.
I'll call you ____ I arrive in Buea. | as soon as | as well as | despite | so | > "As soon as" = immediately when.
____, I would like to thank my teachers. | Firstly | Despite | Although | Because | > "Firstly" introduces the first point.
____ being tired, she went on working. | In spite of | However | Because | So that | > "In spite of" + -ing or noun.
`)),
    T('f5', 5006, 'word-formation', 'Vocabulary: Word formation (nouns from verbs and adjectives)', [5, 12], rows(`
What is the noun of the verb "decide"? | decision | decidement | decidance | decidity | > decide → decision.
What is the noun of the verb "improve"? | improvement | improvation | improvance | improval | > improve → improvement.
What is the noun of the adjective "happy"? | happiness | happity | happyness | happiment | > Consonant + y → i before -ness: happiness.
What is the noun of the verb "educate"? | education | educatement | educance | educativity | > educate → education.
What is the noun of the adjective "free"? | freedom | freeness | freeity | freement | > free → freedom ("liberté").
What is the noun of the verb "arrive"? | arrival | arrivement | arrivation | arrivance | > arrive → arrival.
What is the noun of the adjective "able"? | ability | ableness | ablement | abilitation | > able → ability.
What is the noun of the verb "govern"? | government | governation | governity | governal | > govern → government.
What is the noun of the adjective "poor"? | poverty | poorness | poority | poorment | > poor → poverty ("pauvreté").
What is the noun of the verb "choose"? | choice | choosance | choosal | choosement | > choose → choice.
What is the noun of the adjective "strong"? | strength | strongness | strongity | strongth | > strong → strength; long → length.
What is the noun of the verb "succeed"? | success | succeedment | succeedance | succeedity | > succeed → success; successful is the adjective.
What is the noun of the adjective "important"? | importance | importancy | importment | importness | > -ant → -ance: important → importance.
What is the noun of the verb "grow"? | growth | growment | growance | growity | > grow → growth.
What is the adjective of the noun "danger"? | dangerous | dangery | dangerful | dangeric | > danger → dangerous.
What is the adjective of the noun "beauty"? | beautiful | beautious | beautyful | beautic | > y → i before -ful: beautiful.
What is the adjective of the noun "nation"? | national | nationful | nationous | nationy | > nation → national.
What is the adverb of the adjective "careful"? | carefully | carefuly | carefullly | carefulness | > Add -ly: careful → carefully.
`)),
    T('f5', 5007, 'relative-pronouns', 'Grammar: Relative pronouns who, which, whose, where', [5, 12], rows(`
The woman ____ sells fish at the market is my aunt. | who | which | whose | where | > "Who" for people (subject).
The village ____ I was born is near Dschang. | where | which | who | whose | > "Where" for places.
The bicycle ____ my father bought is red. | which | who | whose | where | > "Which" (or "that") for things.
The boy ____ bag was stolen went to the police. | whose | who | which | whom | > "Whose" shows possession.
I remember the day ____ we won the cup. | when | where | which | who | > "When" for time.
The teacher to ____ I spoke was very kind. | whom | who | which | whose | > After a preposition, use "whom" for people.
Which sentence uses a relative pronoun correctly? | The book that I read was interesting. | The book who I read was interesting. | The book whose I read was interesting. | The book what I read was interesting. | > "That" can replace "which" for things in defining clauses.
Mount Cameroon, ____ is in the South-West Region, is an active volcano. | which | that | who | where | > In a non-defining clause (between commas) we cannot use "that".
My brother, ____ lives in Garoua, is a doctor. | who | that | which | whose | > Non-defining clause about a person: "who", never "that".
This is the hospital ____ my mother works. | where | which | who | whose | > "Where" = in which.
The students ____ passed the exam were happy. | who | which | whose | whom | > "Who" for people, subject of the clause.
Is this the pen ____ you lost? | that | who | whose | where | > "That/which" for things; here the pronoun can also be left out.
The man ____ car broke down asked for help. | whose | who's | who | which | > "Whose" + noun (possession); "who's" = who is.
`)),
    T('f5', 5008, 'tense-review', 'Grammar: Review of tenses', [5, 12], rows(`
Look! The children ____ in the rain. | are playing | play | played | have played | > "Look!" shows an action in progress now: present continuous.
My father usually ____ to work by bus. | goes | is going | went | has gone | > "Usually" = a habit: simple present.
I ____ my homework yet. | haven't finished | wasn't finishing | don't finish | am not finishing | > "Yet" in negatives goes with the present perfect.
We ____ to Limbe last holiday. | went | have gone | go | are going | > "Last holiday" is a finished time: simple past.
She ____ in Yaoundé since 2019. | has lived | lives | lived | is living since | > "Since + point in time" goes with the present perfect.
When I arrived, the film ____ already ____. | had / started | has / started | is / started | did / start | > Past perfect: an action before another past action.
What ____ you ____ at eight last night? | were / doing | did / doing | are / doing | have / done | > Action in progress at a past moment: past continuous.
Tomorrow, I ____ my grandparents in the village. | am going to visit | visited | have visited | had visited | > A plan for the future: be going to.
Water ____ at 100 °C. | boils | is boiling | boiled | has boiled | > A scientific fact: simple present.
I ____ Paul for five years. | have known | know | am knowing | knew since | > State verbs like "know" are not used in the continuous; "for + period" → present perfect.
By the time you come, I ____ dinner. | will have cooked | cook | have cooked | cooked | > Future perfect: an action completed before a future moment.
He ____ when the phone rang. | was sleeping | sleeps | has slept | is sleeping | > Long action interrupted in the past: past continuous + simple past.
She is still at the bus stop. How long ____ she ____ for the bus? | has / been waiting | is / waiting | did / waited | was / wait | > Present perfect continuous: an action that started in the past and is still going on.
The train ____ at 7.30 tomorrow morning. | leaves | left | has left | had left | > Timetables use the simple present even for the future.
I ____ you as soon as I get the results. | will call | called | have called | am calling since | > Main clause in the future; "as soon as" + present.
`)),
    T('f5', 5009, 'synonyms-and-antonyms', 'Vocabulary: Synonyms and antonyms', [5, 12], rows(`
Choose the synonym of "begin". | start | finish | stop | end | > Begin = start.
Choose the opposite of "ancient". | modern | old | antique | aged | > Ancient ≠ modern.
Choose the synonym of "huge". | enormous | tiny | narrow | weak | > Huge = enormous = very big.
Choose the opposite of "generous". | mean | kind | rich | polite | > A mean person does not like to give.
Choose the synonym of "rapid". | fast | slow | late | lazy | > Rapid = fast = quick.
Choose the opposite of "accept". | refuse | receive | agree | take | > Accept ≠ refuse.
Choose the synonym of "wealthy". | rich | poor | healthy | famous | > Wealthy = rich; be careful not to confuse it with healthy.
Choose the opposite of "increase". | decrease | grow | rise | raise | > Increase ≠ decrease.
Choose the synonym of "difficult". | hard | easy | simple | soft | > Difficult = hard.
Choose the opposite of "arrive". | leave | come | reach | enter | > Arrive ≠ leave.
Choose the synonym of "silent". | quiet | noisy | loud | angry | > Silent = quiet.
Choose the opposite of "borrow". | lend | take | steal | keep | > I borrow from you; you lend to me.
Choose the synonym of "purchase". | buy | sell | pay | lose | > Purchase (formal) = buy.
Choose the opposite of "victory". | defeat | success | win | prize | > Victory ≠ defeat.
Choose the synonym of "clever". | intelligent | stupid | careless | lazy | > Clever = intelligent = smart.
`)),
    // ---------------- Premières (A, C, D) ----------------
    T('f6', 6003, 'reported-questions-and-commands', 'Grammar: Reported questions and commands', [6, 10, 11], rows(`
"Where does your uncle work?" she asked. → She asked where my uncle ____. | worked | did work | does work | works did | > Reported questions use statement word order and move the tense back.
"Are you tired?" she asked. → She asked me ____ tired. | if I was | was I | if am I | that I was | > Yes/no questions are reported with "if" or "whether".
"Close the door," the teacher said to me. → The teacher told me ____ the door. | to close | close | closing | that I close | > Commands: tell + object + to + base verb.
"Don't shout!" Father said to us. → Father told us ____. | not to shout | don't shout | to not shouting | no shout | > Negative commands: tell someone not to + base verb.
"What time is it?" he asked. → He asked what time ____. | it was | was it | is it | it is being | > Statement word order: subject before verb.
"Can you help me?" she asked. → She asked me ____ help her. | if I could | could I | if can I | that I can | > can → could; statement word order.
"Have you seen my bag?" Ali asked. → Ali asked me ____ his bag. | if I had seen | had I seen | if had I seen | did I see | > Present perfect → past perfect.
"Please sit down," the nurse said. → The nurse asked me ____. | to sit down | sit down | that I sit down | sitting down | > Polite requests: ask + object + to + base verb.
"Why did you come late?" the principal asked. → The principal asked me why ____ late. | I had come | did I come | I came not | had I come | > Past simple → past perfect, with statement word order.
"Will you come tomorrow?" she asked. → She asked if I would come ____. | the next day | the previous day | yesterday | the day before | > "Tomorrow" becomes "the next day" (or "the following day").
"I saw him here yesterday," she said. → She said she had seen him ____. | there the day before | here tomorrow | there the next day | here the day after | > here → there; yesterday → the day before.
Which verb introduces a reported command? | order | wonder | reply | explain | > We order, tell or ask someone to do something.
"Do you like rice?" → He wanted to know ____ rice. | whether I liked | do I like | if did I like | that I like | > "Whether" = "if" in reported yes/no questions.
"Let's go to the beach," he said. → He ____ going to the beach. | suggested | told | asked me | ordered | > "Let's…" is reported with "suggest + -ing".
"I'm sorry I broke the window," he said. → He ____ for breaking the window. | apologised | suggested | promised | advised | > Apologise for + -ing.
`)),
    T('f6', 6004, 'third-conditional-and-wishes', 'Grammar: The third conditional and wishes', [6, 10, 11], rows(`
If you had studied, you ____ the test. | would have passed | would passed | will pass | passed | > Third conditional: if + past perfect, would have + past participle (unreal past).
If she ____ earlier, she wouldn't have missed the bus. | had left | left | has left | would leave | > The if-clause of the third conditional uses the past perfect.
The third conditional talks about ____. | an imaginary past that did not happen | a general truth | a likely future | a present habit | > It expresses regret or criticism about the past.
I wish I ____ taller. (I am short.) | were | am | will be | have been | > Wish + past simple for a present wish.
I wish I ____ harder last year. (I didn't.) | had worked | worked | work | would work | > Wish + past perfect for regrets about the past.
I wish you ____ making that noise! It annoys me. | would stop | will stop | stop | had stopped | > Wish + would for irritation with someone's behaviour.
If only I ____ his phone number! (I don't know it.) | knew | know | had known yesterday | will know | > "If only" is a stronger "I wish".
We would have won if our goalkeeper ____ injured. | hadn't been | hasn't been | didn't be | wouldn't be | > Third conditional with a negative if-clause.
Had I known, I ____ you. | would have told | would told | will tell | had told | > "Had I known" = "If I had known" (inversion).
If they ____ the map, they wouldn't have got lost. | had taken | took | have taken | would take | > Past perfect in the if-clause.
What would you have done if you ____ the money? | had found | found | have found | would find | > Third conditional question.
She regrets not going to the party. → She wishes she ____ to the party. | had gone | went | goes | would go | > Regret about the past → wish + past perfect.
Which sentence is a third conditional? | If it had rained, the crops would have grown. | If it rains, the crops will grow. | If it rained, the crops would grow. | If it rains, crops grow. | > had + past participle / would have + past participle.
I'm sorry I can't come. I wish I ____. | could | can | will | could have | > Wish + could for present ability.
`)),
    T('f6', 6005, 'false-friends', 'Vocabulary: False friends for French speakers', [6, 10, 11], rows(`
What does "actually" mean? | in fact, really | currently, at present | finally | quickly | > "Actuellement" is "currently"; "actually" = "en fait".
What does "library" mean? | a place where you borrow books | a bookshop | a laboratory | a shop that sells stationery | > "Librairie" = bookshop; "library" = "bibliothèque".
What does "sensible" mean? | reasonable, showing good judgement | easily hurt or upset | expensive | visible | > "Sensible" (fr.) = sensitive; "sensible" (en.) = raisonnable.
What does "eventually" mean? | in the end, finally | possibly | immediately | never | > "Éventuellement" = possibly; "eventually" = finalement.
What does "to attend a meeting" mean? | to be present at a meeting | to wait for a meeting | to organise a meeting | to cancel a meeting | > "Attendre" = to wait; "attend" = assister à.
What does "a lecture" mean? | a talk given to students or the public | a reading of a book | a letter | a lesson in a primary school | > "Lecture" (fr.) = reading; "lecture" (en.) = conférence, cours magistral.
What does "to pretend" mean? | to behave as if something is true when it is not | to claim a right | to prepare | to intend | > "Prétendre" = to claim; "pretend" = faire semblant.
What does "a journey" mean? | a trip from one place to another | a day | a newspaper | a job | > "Journée" = day; "journey" = voyage, trajet.
What does "a professor" mean in British English? | a university teacher of the highest rank | any secondary school teacher | a student | a headmaster | > A "professeur" of lycée is a "teacher" in English.
What does "to assist" mean? | to help | to be present at | to watch a match | to sit down | > "Assister à" = to attend; "assist" = aider.
What does "a car" mean? | an automobile | a coach (bus) | a quarter | a cart | > "Car" (fr.) = coach/bus; "car" (en.) = voiture.
What does "deception" mean? | the act of deceiving or lying | disappointment | a bad result | a surprise | > "Déception" = disappointment; "deception" = tromperie.
What does "a crayon" mean? | a coloured wax stick for drawing | a pencil | a pen | chalk | > "Crayon" (fr.) = pencil; "crayon" (en.) = crayon de couleur (cire).
What does "to demand" mean? | to ask for something firmly, as a right | to ask politely | to order food | to answer | > "Demander" = to ask; "demand" = exiger.
What does "a coin" mean? | a metal piece of money | a corner | a shop | a wedge | > "Coin" (fr.) = corner; "coin" (en.) = pièce de monnaie.
What does "a location" mean? | a place or position | a rental | a tenant | a ticket | > "Location" (fr.) = rental; "location" (en.) = emplacement.
What does "a preservative" mean? | a chemical that keeps food from going bad | a condom | a guard | a reservation | > "Préservatif" = condom; "preservative" = conservateur.
What does "large" mean? | big | wide only | long | heavy | > "Large" (fr.) = wide; "large" (en.) = grand, gros.
`)),
    T('f6', 6006, 'phrasal-verbs-get-take-put', 'Vocabulary: Phrasal verbs with get, take and put', [6, 10, 11], rows(`
How do you ____ with your new neighbours? | get on | get off | get over | get away | > Get on (well) with = have a good relationship with.
It took her a long time to ____ her illness. | get over | get on | get up | get by | > Get over = recover from.
We ____ the bus at the central station. | got off | got over | got by | got away | > Get off (a bus/train) = leave it.
The thief ____ before the police arrived. | got away | got over | got up | got off with | > Get away = escape.
He earns very little, but he ____. | gets by | gets over | gets up | gets off | > Get by = manage to survive with what you have.
She has ____ swimming to keep fit. | taken up | taken off | taken after | taken over | > Take up = start a new hobby or activity.
A big company has ____ the factory. | taken over | taken up | taken in | taken after | > Take over = take control of.
Don't be ____ by his smile; he is not honest. | taken in | taken up | taken over | taken off | > Be taken in = be deceived.
Please ____ your toys before dinner. | put away | put up | put off | put on | > Put away = tidy, put back in its place.
It's cold. ____ your pullover. | Put on | Put off | Put out | Put up | > Put on clothes = dress in them.
Can you ____ me ____ for the night? | put … up | put … off | put … away | put … on | > Put someone up = give them a place to sleep.
Could you ____ me ____ to the manager, please? | put … through | put … up | put … out | put … off | > Put someone through (on the phone) = connect them.
The students ____ their school bags and left. | picked up | picked on | picked out | picked over | > Pick up = lift, collect.
They ____ a plan to help the flood victims. | came up with | came across | came down with | came over | > Come up with = think of an idea.
I ____ this old photo while tidying the cupboard. | came across | came up with | came down | came round | > Come across = find by chance.
He ____ malaria last week. | came down with | came up with | came across | came over | > Come down with = become ill with.
`)),
    T('f6', 6007, 'prefixes-and-suffixes', 'Vocabulary: Prefixes and suffixes', [6, 10, 11], rows(`
What is the opposite of "possible"? | impossible | unpossible | dispossible | inpossible | > im- before p, b, m: impossible, imbalance, immature.
What is the opposite of "legal"? | illegal | unlegal | inlegal | dislegal | > il- before l: illegal, illiterate.
What is the opposite of "regular"? | irregular | unregular | inregular | disregular | > ir- before r: irregular, irresponsible.
What is the opposite of "honest"? | dishonest | unhonest | inhonest | imhonest | > dis-: dishonest, disagree, disappear.
What is the opposite of "happy"? | unhappy | dishappy | inhappy | imhappy | > un-: unhappy, unkind, unfair.
What is the opposite of "correct"? | incorrect | uncorrect | discorrect | imcorrect | > in-: incorrect, incomplete, independent.
What does the prefix "re-" mean in "rewrite"? | again | not | before | too much | > Rewrite = write again.
What does the prefix "pre-" mean in "pre-war"? | before | after | against | again | > Pre-war = before the war; post-war = after the war.
What does the prefix "over-" mean in "overcooked"? | too much | not enough | again | under | > Overcooked = cooked too much.
What does "mis-" mean in "misunderstand"? | wrongly | again | before | very | > Misunderstand = understand wrongly.
Which suffix makes a noun for a person from the verb "teach"? | -er (teacher) | -ment | -ness | -ful | > teach → teacher; employ → employer / employee.
Which word means "a person who is employed"? | employee | employer | employment | employ | > The employer gives work; the employee does it.
What does the suffix "-less" mean in "careless"? | without | full of | able to be | again | > Careless = without care; careful = full of care.
Which adjective means "can be washed"? | washable | washful | washless | washive | > -able = can be done: washable, readable.
What is the opposite of "agree"? | disagree | unagree | inagree | misagree | > dis- + agree.
What is the opposite of "patient"? | impatient | unpatient | dispatient | inpatient | > im- before p: impatient. "In-patient" is a hospital word.
`)),
    T('f6', 6008, 'used-to-and-be-used-to', 'Grammar: Used to, be used to and get used to', [6, 10, 11], rows(`
When I was a child, I ____ in the river every Sunday. | used to swim | am used to swim | use to swimming | used to swimming | > "Used to + base verb" = a past habit that no longer exists.
I ____ up early; I do it every day. | am used to getting | used to get | am used to get | use to get | > "Be used to + -ing" = be accustomed to.
Did you ____ play football at school? | use to | used to | using to | uses to | > In questions and negatives with "did", write "use to".
She is new in Maroua, but she is ____ to the heat. | getting used | get used | use | using | > "Get used to + noun/-ing" = become accustomed.
There ____ a cinema here, but it closed. | used to be | was used to be | is used to be | use to be | > "There used to be" = there was (in the past, not now).
I didn't ____ like vegetables, but now I love them. | use to | used to | am used to | get used to | > Negative: didn't use to.
He can't ____ to driving on the right. | get used | used | use | be using | > "Get used to + -ing".
"I am used to it" means ____. | it is not strange for me any more | I did it in the past | I will do it | I hate it | > "Be used to" describes familiarity.
We ____ live in Bamenda before we moved to Douala. | used to | are used to | were used to | get used to | > A past situation that is finished.
Which sentence is correct? | I'm used to working at night. | I'm used to work at night. | I use to working at night. | I'm use to work at night. | > "To" is a preposition here: be used to + -ing.
My grandfather ____ walk ten kilometres to school. | would | was used to | is used to | uses | > "Would" can also describe repeated past actions (not past states).
It took me months to ____ the new school. | get used to | used to | use to | be use to | > "Get used to + noun".
`)),
    T('f6', 6009, 'connectors-of-contrast-and-purpose', 'Vocabulary: Connectors of contrast, purpose and result', [6, 10, 11], rows(`
She went to bed early ____ be fresh for the exam. | so as to | so that | in spite of | whereas | > "So as to / in order to" + base verb express purpose.
Speak louder ____ everyone can hear you. | so that | so as to | in order to | despite | > "So that" + clause expresses purpose.
My brother likes football, ____ I prefer basketball. | whereas | so | therefore | because | > "Whereas" compares two opposite facts.
He was ill. ____, he came to school. | Nevertheless | Therefore | Because | So that | > "Nevertheless" = however, in spite of that.
The harvest was poor; ____, prices went up. | consequently | however | although | whereas | > "Consequently" introduces a result.
____ working hard, he failed. | Despite | However | Because | So | > "Despite" + -ing / noun.
____ he worked hard, he failed. | Even though | Despite | In spite of | Because of | > "Even though" + clause: stronger than "although".
Take an umbrella ____ it rains. | in case | so that | whereas | unless | > "In case" = as a precaution if.
____ it was late, we continued the discussion. | Though | Despite | In spite | However of | > "Though" = although.
The road was bad. ____, we arrived on time. | All the same | Because | So that | Due | > "All the same" = nevertheless.
The match was cancelled ____ the heavy rain. | owing to | owing | although | so as | > "Owing to" / "due to" + noun give the cause.
She saved money ____ she could buy a laptop. | so that | so as | in order | despite | > "So that" + subject + could/can.
He is rich; ____, he lives simply. | yet | so | because | therefore | > "Yet" = but, nevertheless.
Lock the door ____ thieves come in. | lest | so that | whereas | as | > "Lest" (formal) = for fear that.
`)),
    ...terminaleTopics(),
  ];
}

function terminaleTopics() {
  return [
    T('f7', 7003, 'make-or-do', 'Vocabulary: Collocations with make and do', [7, 8, 9], rows(`
Don't ____ a noise; the baby is sleeping. | make | do | take | have | > We make a noise.
Have you ____ your homework? | done | made | taken | had | > We do homework.
Everybody can ____ a mistake. | make | do | take | put | > We make mistakes.
Could you ____ me a favour? | do | make | take | give | > We do someone a favour.
The government must ____ a decision quickly. | make | do | take on | get | > We make a decision (British English also: take a decision).
I ____ the washing-up after dinner. | do | make | take | have | > We do the washing-up, the cleaning, the shopping.
It's important to ____ your best in the exam. | do | make | give | take | > We do our best.
They ____ a lot of money selling cocoa. | made | did | took | got up | > We make money.
She ____ an effort to arrive on time. | made | did | took | gave out | > We make an effort.
Regular exercise will ____ you good. | do | make | take | give up | > Something does you good (or harm).
Let's ____ a plan for the holidays. | make | do | take | set | > We make plans.
The storm ____ a lot of damage to the houses. | did | made | took | gave | > We do damage.
I have to ____ a phone call. | make | do | give | take up | > We make a phone call.
Scientists ____ research on malaria vaccines. | do | make | take | have | > We do research.
Can you ____ sure the door is locked? | make | do | take | give | > Make sure = check, ensure.
She ____ business with traders from Nigeria. | does | makes | takes | has | > We do business with someone.
Please ____ your bed before you leave the room. | make | do | set | take | > We make the bed.
He ____ a promise to his mother and kept it. | made | did | took | said | > We make a promise.
`)),
    T('f7', 7004, 'the-environment', 'Vocabulary: The environment and climate change', [7, 8, 9], rows(`
The cutting down of forests on a large scale is called ____. | deforestation | afforestation | reforestation | plantation | > Deforestation destroys habitats and releases carbon dioxide.
Gases such as carbon dioxide that trap heat in the atmosphere are called ____ gases. | greenhouse | green | noble | natural | > The greenhouse effect warms the Earth.
The rise in the average temperature of the Earth is called global ____. | warming | cooling | heating system | weather | > Global warming is mainly caused by human activity.
Energy from the sun, wind or water is called ____ energy. | renewable | fossil | nuclear | exhausted | > Renewable sources do not run out.
Coal, oil and gas are ____ fuels. | fossil | renewable | green | clean | > They come from ancient living things and produce CO<sub>2</sub> when burnt.
"To recycle" means ____. | to treat waste so that it can be used again | to throw waste away | to burn waste | to bury waste | > Paper, glass, metal and plastic can be recycled.
The gradual change of fertile land into desert is called ____. | desertification | deforestation | irrigation | erosion control | > It threatens the Sahel and the far north of Cameroon.
An animal or plant that may soon disappear completely is an ____ species. | endangered | extinct | domestic | invasive | > Extinct species have already disappeared.
The illegal hunting of wild animals is called ____. | poaching | fishing | farming | breeding | > Elephants are poached for their ivory.
The variety of plant and animal life in a region is called ____. | biodiversity | biography | biology | geography | > Forests of the Congo Basin are rich in biodiversity.
A long period without rain is a ____. | drought | flood | storm | harvest | > A drought causes water shortages and poor harvests.
The wearing away of soil by water or wind is called ____. | erosion | pollution | irrigation | fertilisation | > Trees protect the soil against erosion.
Dirty, harmful substances in the air, water or soil cause ____. | pollution | solution | population | evolution | > Pollution damages health and ecosystems.
"Eco-friendly" products are ____. | not harmful to the environment | very expensive | made of plastic | imported | > Eco-friendly = good for the environment.
Planting trees in an area where there were none before is called ____. | afforestation | deforestation | desertification | urbanisation | > Reforestation is planting trees again where the forest was cut.
`)),
    T('f7', 7005, 'science-and-technology', 'Vocabulary: Science, technology and the media', [7, 8, 9], rows(`
A program that you install on a smartphone is an ____. | app | aim | ape | apron | > "App" is short for application.
To ____ a file means to copy it from the internet to your computer. | download | upload | unload | overload | > Upload is the opposite: to send a file to the internet.
A person who illegally gets into other people's computer systems is a ____. | hacker | hawker | hiker | hunter | > Hacking is a cybercrime.
False news spread to deceive people is called ____. | fake news | headline news | breaking news | good news | > Always check the source before sharing information.
A machine that can do tasks automatically, often like a human, is a ____. | robot | rocket | router | radar | > Robots are used in factories and hospitals.
The network that connects millions of computers around the world is the ____. | internet | intranet of a school | television | telephone box | > An intranet is a private network.
A secret word that protects your account is a ____. | password | passport | passage | pastime | > Never share your password.
"Cyberbullying" means ____. | harassing someone using phones or the internet | playing games online | buying online | studying online | > Cyberbullying can hurt as much as physical bullying.
A scientist who studies the stars and planets is an ____. | astronomer | astrologer | astronaut | archaeologist | > An astronaut travels into space; an astrologer claims to predict the future.
The title printed in large letters above a newspaper article is the ____. | headline | deadline | guideline | borderline | > A deadline is the last date for finishing something.
An ____ is a test done to discover or prove something in science. | experiment | expedition | exhibition | examination paper | > Scientists carry out experiments.
A device that receives signals from satellites to show your position is a ____. | GPS | CPU | USB | DVD | > GPS = Global Positioning System.
Someone who writes for a newspaper is a ____. | journalist | novelist | florist | tourist | > Journalists report news.
To ____ a new machine means to create it for the first time. | invent | discover | explore | imitate | > We invent machines; we discover things that already exist.
A ____ is a person who uses a computer, phone or service. | user | usher | used | useful | > "User-friendly" = easy to use.
`)),
    T('f7', 7006, 'wishes-and-mixed-conditionals', 'Grammar: Mixed conditionals, wish and if only', [7, 8, 9], rows(`
If I had taken the medicine yesterday, I ____ better now. | would feel | would have felt | will feel | felt | > Mixed conditional: past condition (had taken), present result (would feel).
If she weren't so shy, she ____ to the party last night. | would have gone | would go | will go | had gone | > Mixed conditional: present cause, past result.
If only it ____ raining! We want to play football. | would stop | stops | stopped yesterday | will stop | > "If only / wish + would" for a change we want but cannot control.
I wish I ____ French when I was younger. | had learnt | learnt | would learn | learn | > Regret about the past: wish + past perfect.
I wish my brother ____ me his bicycle. He never does. | would lend | lends | lent yesterday | has lent | > Wish + would: annoyance at someone's repeated behaviour.
It's time we ____ home. | went | go | will go | have gone | > "It's time" + past simple (unreal past).
I'd rather you ____ smoke in here. | didn't | don't | won't | haven't | > "Would rather + subject + past simple" for preferences about others.
Suppose you ____ the lottery, what would you buy? | won | win | will win | had won yesterday | > "Suppose" + past for an imaginary situation.
If he had saved money, he ____ a car today. | would have | would have had | will have | has | > Past condition, present result: would + base verb.
"I wish I were taller" expresses ____. | a present wish that is unreal | a past regret | a future plan | a certainty | > Wish + past simple (were) for the present.
Without your help, I ____ the exam. | would have failed | would fail yesterday | will fail | had failed | > "Without your help" = "If you hadn't helped me" (third conditional meaning).
But for the rain, we ____ the match. | would have finished | will finish | finished | had finished | > "But for" = if it had not been for.
She talks as if she ____ everything. | knew | knows yesterday | will know | had know | > "As if" + past for an unreal comparison.
Were I the president, I ____ more schools. | would build | will build | built | had built | > "Were I" = "If I were" (formal inversion).
`)),
    T('f7', 7007, 'advanced-linking-words', 'Vocabulary: Advanced linking words for essays', [7, 8, 9], rows(`
____, I will present the causes of rural exodus. | To begin with | To sum up | In conclusion | As a result | > "To begin with" introduces the first point.
The last paragraph of an essay begins: "____, education is the key to development." | In conclusion | Firstly | To begin with | First of all | > "In conclusion / to sum up" introduce the end of an essay.
Many diseases, ____ malaria and cholera, are linked to hygiene. | such as | as such | so as | such that | > "Such as" introduces examples.
The town is polluted. ____, it is very noisy. | Moreover | However | Therefore | Otherwise | > "Moreover / furthermore / in addition" add a point.
Smoking is dangerous; ____, many young people smoke. | nonetheless | moreover | for example | firstly | > "Nonetheless" = however.
You must work hard; ____, you will fail. | otherwise | moreover | for instance | likewise | > "Otherwise" = if not.
Cities offer jobs. Villages, ____, offer a calmer life. | on the other hand | for instance | as a result | in addition | > "On the other hand" contrasts two sides of an argument.
The price of fuel rose; ____, transport became more expensive. | as a result | in contrast | for instance | in spite of this | > "As a result" introduces a consequence.
Many people, ____ the elderly, need special care. | particularly | otherwise | whereas | unless | > "Particularly / especially" emphasises a group.
Boys, ____ girls, must have equal access to school. | as well as | as long as | as soon as | so as | > "As well as" = and also.
____ the government's efforts, poverty remains high. | Notwithstanding | Because | Thus | Hence | > "Notwithstanding" (formal) = despite.
She didn't revise. ____, she got a good mark. | Surprisingly | Consequently | Therefore | Hence | > The result is unexpected, so we use a contrast, not a consequence.
The first solution is cheap; ____, the second is more efficient. | by contrast | similarly | furthermore | thus | > "By contrast" compares two different things.
Water is life; ____, it must be protected. | hence | however | whereas | although | > "Hence / thus" = for this reason.
Girls were once kept at home; ____, most of them go to school. | nowadays | formerly | previously | in the past | > "Nowadays" = at present, in contrast to the past.
`)),
    T('f7', 7008, 'inversion-and-emphasis', 'Grammar: Inversion and emphasis', [7, 8, 9], rows(`
Never ____ such a beautiful sunset. | have I seen | I have seen | I saw | saw I | > After a negative adverb at the start (never, rarely, seldom), invert subject and auxiliary.
Not only ____ late, but he also forgot his books. | did he arrive | he arrived | arrived he | he did arrive | > "Not only" at the start → inversion with "did".
Hardly ____ home when it started to rain. | had we got | we had got | we got | got we | > "Hardly … when" with the past perfect and inversion.
No sooner had she left ____ the phone rang. | than | when | then | that | > "No sooner … than".
It was my sister ____ won the prize, not me. | who | which | what | whom she | > Cleft sentence: It was + person + who.
____ I need is a good rest. | What | That | Which | It | > "What I need is…" = the thing that I need.
Rarely ____ so much rain in the dry season. | do we get | we get | we do get | get we | > "Rarely" at the start → inversion with do/does/did.
Only then ____ the truth. | did I understand | I understood | understood I | I did understand | > "Only then / only when / only after" → inversion.
Under no circumstances ____ the door. | should you open | you should open | open you | you open | > "Under no circumstances" → inversion.
She ____ finish the work, as she had promised. | did | does | done | doing | > Emphatic "did" + base verb stresses the verb.
Little ____ that he was in danger. | did he know | he knew | knew he | he did know | > "Little did he know" = he didn't know at all.
Seldom ____ a pupil so hard-working. | have I met | I have met | I met | met I | > "Seldom" at the start → inversion.
`)),
    T('f7', 7009, 'idioms-and-expressions', 'Vocabulary: Idioms and expressions', [7, 8, 9], rows(`
"It's raining cats and dogs" means ____. | it's raining very heavily | animals are falling | it's a little rain | the weather is fine | > An idiom cannot be understood word by word.
"To break the ice" means ____. | to start a conversation in a friendly way | to break something cold | to end a friendship | to be angry | > People tell a joke to break the ice.
"A piece of cake" means something ____. | very easy | very sweet | very expensive | very small | > "The test was a piece of cake" = very easy.
"To hit the books" means ____. | to study hard | to be violent | to sell books | to throw books | > Students hit the books before exams.
"Once in a blue moon" means ____. | very rarely | every month | at night | never | > "He visits us once in a blue moon."
"To be under the weather" means ____. | to feel ill | to be outside | to be happy | to be rich | > "I'm a bit under the weather today."
"To cost an arm and a leg" means ____. | to be very expensive | to cause an injury | to be cheap | to be free | > "This phone cost an arm and a leg."
"To let the cat out of the bag" means ____. | to reveal a secret | to free an animal | to go shopping | to lose something | > It often spoils a surprise.
"To be all ears" means ____. | to listen carefully | to have big ears | to be deaf | to talk a lot | > "Tell me, I'm all ears."
"To see eye to eye" means ____. | to agree | to look at someone | to fight | to see well | > "We don't always see eye to eye."
"To burn the midnight oil" means ____. | to work or study late at night | to cook at night | to waste fuel | to sleep early | > Students burn the midnight oil before exams.
"To kill two birds with one stone" means ____. | to do two things with one action | to hunt birds | to be cruel | to fail twice | > "I visited my aunt and bought fish in Limbe: two birds with one stone."
"To have butterflies in your stomach" means ____. | to feel nervous | to be hungry | to be ill | to be in love with insects | > Many candidates have butterflies before the exam.
"Actions speak louder than words" means ____. | what you do matters more than what you say | you must shout | words are useless | you should stay silent | > A proverb about deeds and promises.
"Better late than never" means ____. | it is better to do something late than not at all | never be late | always be early | it is too late | > A common English proverb.
`)),
    T('f7', 7010, 'causative-have-and-get', 'Grammar: The causative (have / get something done)', [7, 8, 9], rows(`
I don't repair my car myself; I ____ it repaired at the garage. | have | make | do | let | > Causative: have + object + past participle.
She ____ her hair cut yesterday. | had | has | did | made | > Past: had + object + past participle.
We are going to ____ our house painted next month. | have | do | make | be | > "Have something done" = arrange for someone to do it.
He got his phone ____ at the market. | repaired | repair | repairing | to repair | > Get + object + past participle.
Where do you ____ your clothes made? | have | do | make | let | > Question form: do you have … made?
I ____ my eyes tested every year. | have | make | do | let | > Present habit: have + object + past participle.
The teacher made us ____ the text again. | read | to read | reading | readed | > Make + person + base verb (without "to").
My parents let me ____ to the party. | go | to go | going | gone | > Let + person + base verb.
She got her brother ____ her with the homework. | to help | help | helped | helping | > Get + person + to + base verb.
I had the plumber ____ the pipe. | fix | to fix | fixed | fixing | > Have + person + base verb.
They had their car ____ last night. | stolen | steal | stole | stealing | > "Have something done" can also describe something bad that happened to you.
You should ____ that tooth checked by a dentist. | get | make | do | let | > "Get something done" is common in informal English.
The principal made the pupils ____ the classroom. | clean | to clean | cleaned | cleaning | > Make + person + base verb (active).
The pupils were made ____ the classroom. | to clean | clean | cleaned | cleaning | > In the passive, "make" is followed by "to": were made to clean.
I must get my passport ____ before the trip. | renewed | renew | renewing | to renew | > Get + object + past participle.
She had a tailor ____ her a new dress. | make | to make | made | making | > Have + person + base verb.
We'll have the results ____ to you by e-mail. | sent | send | sending | to send | > Have + object + past participle.
`)),
  ];
}

// English reading comprehension: passages, each followed by questions on it,
// in three categories. Every question carries its passage (kit/reading.mjs).
// Rows: question | right answer | wrong | wrong | wrong | > explanation

import { readingCategory } from '../kit/reading.mjs';
import { rows } from '../kit/tables.mjs';

export const subject = 'Anglais';

// Première A to Terminale, and Seconde C.
const ALL = [6, 7, 8, 9, 10, 11, 12];
// Première and Terminale: Première A, Terminale A, C, D, Première C, D.
const UPPER = [6, 7, 8, 9, 10, 11];

const FAMILY = [
  {
    title: "The Fon family",
    text: "Mr and Mrs Fon live in Bamenda with their four children. Mr Fon is a teacher at a secondary school and Mrs Fon is a nurse at the regional hospital. Their eldest son, Peter, is eighteen and wants to become an engineer. Their daughters, Grace and Mary, are twins; they are twelve. The youngest child, Tom, is only five. Every Sunday, the family visits Grandma Fon, who lives in a village near Bafut and grows maize and beans on her farm.",
    firstId: 1,
    questions: rows(`
In which town does the Fon family live? | Bamenda | Bafut | Buea | Bafoussam | > The first sentence says they live in Bamenda; Grandma lives in a village near Bafut.
What is Mr Fon's job? | He is a teacher. | He is a nurse. | He is an engineer. | He is a farmer. | > "Mr Fon is a teacher at a secondary school."
Where does Mrs Fon work? | At the regional hospital | At a secondary school | On a farm near Bafut | At the market | > "Mrs Fon is a nurse at the regional hospital."
How many children do Mr and Mrs Fon have? | Four | Three | Two | Five | > Peter, Grace, Mary and Tom: four children.
Who is the eldest child? | Peter | Tom | Grace | Mary | > "Their eldest son, Peter, is eighteen."
"Grace and Mary are twins." This means that they ____. | were born to the same mother at the same time | are cousins | are best friends from school | have the same teacher | > Twins are two children born at the same birth.
How old is Tom? | Five | Twelve | Eighteen | Fifteen | > "The youngest child, Tom, is only five."
What does Peter want to become? | An engineer | A teacher | A nurse | A farmer | > "Peter … wants to become an engineer."
When does the family visit Grandma Fon? | Every Sunday | Every Saturday | Every evening | Only during the holidays | > "Every Sunday, the family visits Grandma Fon."
What does Grandma Fon grow on her farm? | Maize and beans | Cocoa and coffee | Rice and cotton | Bananas and yams | > "She grows maize and beans on her farm."
`),
  },
  {
    title: "A letter from Garoua",
    text: "Dear Sarah, I am writing to you from Garoua. My family is big: I live with my father, my mother, my two brothers and my grandfather. My father is a trader; he sells cloth at the central market. My mother cooks delicious couscous with okra sauce. My elder brother Moussa studies medicine in Yaoundé, so we only see him during the holidays. My little brother Ali is nine and loves football. Every evening after dinner, Grandfather tells us stories about the old days. Please write soon! Your friend, Aminatou.",
    firstId: 11,
    questions: rows(`
Who wrote this letter? | Aminatou | Sarah | Moussa | Ali | > The letter is signed "Your friend, Aminatou"; Sarah is the person who receives it.
How many brothers does Aminatou have? | Two | One | Three | None | > "I live with my father, my mother, my two brothers and my grandfather."
What does Aminatou's father sell? | Cloth | Couscous | Medicine | Football boots | > "He sells cloth at the central market."
What does Moussa do in Yaoundé? | He studies medicine. | He sells cloth. | He plays football. | He teaches at a school. | > "My elder brother Moussa studies medicine in Yaoundé."
Why does the family only see Moussa during the holidays? | Because he studies in another town | Because he is angry with them | Because he lives with Sarah | Because he works at the market | > He studies in Yaoundé, far from Garoua.
How old is Ali? | Nine | Nineteen | Seven | Twelve | > "My little brother Ali is nine."
What does Grandfather do every evening? | He tells stories about the old days. | He cooks couscous. | He plays football with Ali. | He sells cloth at the market. | > "Every evening after dinner, Grandfather tells us stories about the old days."
Who cooks couscous with okra sauce? | Aminatou's mother | Aminatou's father | Grandfather | Sarah | > "My mother cooks delicious couscous with okra sauce."
In the letter, "elder brother" means a brother who is ____. | older than Aminatou | younger than Aminatou | the same age as Aminatou | a cousin of Aminatou | > "Elder" means older; "little brother" means younger.
Which sport does Ali love? | Football | Basketball | Handball | Tennis | > "My little brother Ali is nine and loves football."
`),
  },
  {
    title: "A family celebration",
    text: "Last Saturday, the Ngono family celebrated Grandpa Ngono's seventieth birthday in Mbalmayo. Uncles, aunts and cousins came from Douala, Yaoundé and Ebolowa. The women prepared ndolé, plantains and grilled fish, while the children decorated the yard with balloons. In the afternoon, Grandpa thanked everyone and advised the young people to work hard at school and to respect one another. The party ended late at night with music and dancing.",
    firstId: 21,
    questions: rows(`
What did the Ngono family celebrate? | Grandpa Ngono's birthday | A wedding | The end of the school year | The National Day | > "The Ngono family celebrated Grandpa Ngono's seventieth birthday."
How old is Grandpa Ngono now? | Seventy | Seventeen | Sixty | Eighty | > "Seventieth birthday": he is seventy years old.
Where did the celebration take place? | In Mbalmayo | In Douala | In Ebolowa | In Yaoundé | > The relatives came from Douala, Yaoundé and Ebolowa to Mbalmayo.
When did the celebration take place? | Last Saturday | Last Sunday | Next Saturday | Yesterday evening | > "Last Saturday, the Ngono family celebrated…"
What did the children do? | They decorated the yard with balloons. | They prepared ndolé. | They grilled the fish. | They made a speech. | > "The children decorated the yard with balloons."
Which dish is NOT mentioned in the text? | Eru | Ndolé | Plantains | Grilled fish | > The women prepared ndolé, plantains and grilled fish; eru is not mentioned.
What advice did Grandpa give to the young people? | To work hard at school and respect one another | To leave school and find a job | To move to Douala | To dance all night | > He "advised the young people to work hard at school and to respect one another."
How did the party end? | Late at night, with music and dancing | In the afternoon, with a speech | Early in the morning, with prayers | At noon, with a meal | > "The party ended late at night with music and dancing."
In the text, "relatives" such as uncles, aunts and cousins are ____. | members of the same family | neighbours | classmates | strangers | > Uncles, aunts and cousins are members of the extended family.
Which word in the text means "gave advice"? | advised | thanked | decorated | prepared | > "Grandpa … advised the young people…"
`),
  },
];

const CAMEROON = [
  {
    title: "Cameroon at a glance",
    text: "Cameroon is a country in Central Africa, on the Gulf of Guinea. Its capital is Yaoundé, and its economic capital and main seaport is Douala. The country is divided into ten regions. Its two official languages are English and French, but more than two hundred national languages are also spoken, such as Ewondo, Duala and Fulfulde. Because it has beaches, rain forests, high mountains and dry savannahs, Cameroon is often called \"Africa in miniature\".",
    firstId: 31,
    questions: rows(`
What is the capital of Cameroon? | Yaoundé | Douala | Garoua | Buea | > "Its capital is Yaoundé"; Douala is the economic capital and main seaport.
Which city is Cameroon's main seaport? | Douala | Yaoundé | Bafoussam | Ngaoundéré | > "Its economic capital and main seaport is Douala."
How many regions does Cameroon have? | Ten | Eight | Twelve | Two hundred | > "The country is divided into ten regions."
What are the official languages of Cameroon? | English and French | French and Fulfulde | English and Duala | Ewondo and French | > Ewondo, Duala and Fulfulde are national languages; English and French are the official languages.
On which gulf is Cameroon situated? | The Gulf of Guinea | The Gulf of Aden | The Persian Gulf | The Gulf of Mexico | > "Cameroon is a country in Central Africa, on the Gulf of Guinea."
Why is Cameroon called "Africa in miniature"? | Because it has almost all of Africa's landscapes in one country | Because it is the smallest country in Africa | Because it has only one kind of climate | Because it has ten regions | > Beaches, rain forests, mountains and savannahs: it looks like a small version of the whole continent.
According to the text, how many national languages are spoken in Cameroon? | More than two hundred | Two | Ten | Exactly fifty | > "More than two hundred national languages are also spoken."
In which part of Africa is Cameroon? | Central Africa | North Africa | East Africa | Southern Africa | > "Cameroon is a country in Central Africa."
Which of these is given in the text as a national language? | Fulfulde | English | French | Swahili | > Ewondo, Duala and Fulfulde are the examples of national languages in the text.
In the text, "miniature" means ____. | a very small version of something | a very large country | a kind of mountain | a national language | > "Africa in miniature" = Africa in small.
`),
  },
  {
    title: "A short history",
    text: "The part of Cameroon under French administration became independent on 1 January 1960. On 1 October 1961, it was reunited with the Southern Cameroons, which had been under British administration, and the country became the Federal Republic of Cameroon. After the referendum of 20 May 1972, the federation was replaced by a unitary state. Since then, 20 May has been celebrated as the National Day. The national motto is \"Peace – Work – Fatherland\", and the flag has three vertical stripes, green, red and yellow, with a yellow star in the middle of the red stripe.",
    firstId: 41,
    questions: rows(`
When did the French-administered part of Cameroon become independent? | On 1 January 1960 | On 1 October 1961 | On 20 May 1972 | On 11 February 1961 | > "…became independent on 1 January 1960."
When did the reunification take place? | On 1 October 1961 | On 1 January 1960 | On 20 May 1972 | On 1 October 1972 | > "On 1 October 1961, it was reunited with the Southern Cameroons."
Which territory had been under British administration? | The Southern Cameroons | The Federal Republic of Cameroon | The unitary state | The French-administered part | > "…the Southern Cameroons, which had been under British administration."
What was the name of the country after reunification? | The Federal Republic of Cameroon | The United Republic of Tanzania | The Southern Cameroons | The Kingdom of Cameroon | > "…and the country became the Federal Republic of Cameroon."
What replaced the federation after the referendum of 20 May 1972? | A unitary state | A monarchy | Two independent countries | A British colony | > "After the referendum of 20 May 1972, the federation was replaced by a unitary state."
On which date is the National Day celebrated? | 20 May | 1 January | 1 October | 11 February | > "Since then, 20 May has been celebrated as the National Day."
What is the national motto of Cameroon? | Peace – Work – Fatherland | Unity – Work – Progress | Liberty – Equality – Fraternity | Peace – Unity – Justice | > "The national motto is 'Peace – Work – Fatherland'."
What colours are the stripes of the flag? | Green, red and yellow | Red, white and blue | Green, white and green | Black, red and yellow | > "Three vertical stripes, green, red and yellow."
Where is the star on the flag? | In the middle of the red stripe | On the green stripe | On the yellow stripe | In the top left corner | > "…with a yellow star in the middle of the red stripe."
In the text, a "referendum" is ____. | a vote in which the people answer yes or no to a question | a national holiday | a kind of flag | a war between two countries | > On 20 May 1972 the people voted on the creation of a unitary state.
`),
  },
  {
    title: "Mountains, parks and football",
    text: "Mount Cameroon, near Buea in the South-West Region, is an active volcano and the highest mountain in the country. Every year, runners from many countries take part in the Mount Cameroon Race of Hope. In the Far North, Waza National Park is home to elephants, giraffes and lions, while the Dja Faunal Reserve in the south-east is a UNESCO World Heritage Site. The Sanaga is the longest river in Cameroon. Cameroonians are passionate about football: the national team, the Indomitable Lions, has won the Africa Cup of Nations five times.",
    firstId: 51,
    questions: rows(`
Which town is near Mount Cameroon? | Buea | Maroua | Bertoua | Ebolowa | > "Mount Cameroon, near Buea in the South-West Region…"
What kind of mountain is Mount Cameroon? | An active volcano | A dead volcano with no risk | A small hill | A sand dune | > The text says it is an active volcano.
What is the Race of Hope? | A race up Mount Cameroon held every year | A football match | A boat race on the Sanaga | A car race in Waza Park | > "Every year, runners from many countries take part in the Mount Cameroon Race of Hope."
In which region is Waza National Park? | The Far North | The South-West | The Littoral | The Centre | > "In the Far North, Waza National Park…"
Which animals does the text mention in Waza National Park? | Elephants, giraffes and lions | Gorillas, chimpanzees and parrots | Crocodiles, hippos and fish | Camels, horses and goats | > "Waza National Park is home to elephants, giraffes and lions."
Which protected area is a UNESCO World Heritage Site? | The Dja Faunal Reserve | Waza National Park | Mount Cameroon | The Sanaga | > "The Dja Faunal Reserve in the south-east is a UNESCO World Heritage Site."
What is the longest river in Cameroon? | The Sanaga | The Wouri | The Nile | The Niger | > "The Sanaga is the longest river in Cameroon."
What is the nickname of the national football team? | The Indomitable Lions | The Super Eagles | The Black Stars | The Elephants | > The Super Eagles (Nigeria), Black Stars (Ghana) and Elephants (Côte d'Ivoire) are other national teams.
How many times has Cameroon won the Africa Cup of Nations, according to the text? | Five times | Once | Three times | Ten times | > "…has won the Africa Cup of Nations five times."
In the text, "passionate about football" means that Cameroonians ____. | love football very much | do not like football | never watch football | are afraid of football | > "Passionate" = showing very strong feelings of love or interest.
`),
  },
];

// Texts of the Probatoire and Baccalauréat kind: an argument and a literary extract.
const ARGUMENT_AND_LITERATURE = [
  {
    title: 'Teach children in the language they dream in',
    text: 'Every year, thousands of Cameroonian children enter primary school and are taught, from the first day, in a language they rarely hear at home. Some people believe that this is the fastest road to success: the sooner a child meets English or French, they argue, the better he or she will master it. The evidence points the other way. Studies carried out in several African countries have shown that pupils who first learn to read in their mother tongue later read better in the official language as well, because the skill of reading, once acquired, passes easily from one language to another. Teaching in a familiar language is therefore not a step backwards; it is a bridge. Of course, such a policy has a cost: teachers must be trained, and books must be written in languages that have few printed texts. Yet this cost is small compared with the price a country pays when many of its children leave school unable to read well in any language.',
    firstId: 61,
    questions: rows(`
What is the writer's main purpose in this text? | To show why children should first learn to read in their mother tongue | To explain how English and French became the official languages of Cameroon | To describe what a Cameroonian child does on the first day of primary school | To argue that English and French should no longer be taught in primary schools | > The writer rejects the opposite view ("The evidence points the other way", sentence 3) and ends by defending mother-tongue teaching: the text argues. It does not drop English and French: the mother tongue is "a bridge" to them (sentence 5).
Which opinion does the writer reject? | Children master English or French better the sooner they meet it. | The skill of reading, once acquired, passes easily to another language. | Teaching in a familiar language has a cost. | Many children leave school unable to read well. | > Sentence 2 gives this view as what "they argue"; sentence 3 answers it: "The evidence points the other way." The other three are the writer's own points (sentences 4, 6 and 7).
According to the writer, why do pupils who first learn to read in their mother tongue later read better in the official language? | Reading, once learnt, passes easily to another language. | They meet the official language earlier than other pupils. | Their mother tongue has more printed books than English. | They hear English or French more often at home. | > Sentence 4: "because the skill of reading, once acquired, passes easily from one language to another". Meeting the official language early is the view the writer rejects, the text says the mother tongues have "few printed texts" (sentence 6), and sentence 1 says the children "rarely hear" the school language at home.
In sentence 5, the word "bridge" suggests that teaching in a familiar language ____. | leads pupils on to the official language | keeps pupils away from the official language | is as costly as building a real bridge | makes pupils go back to an earlier level | > "It is a bridge" answers "not a step backwards": a bridge takes you across, here from the mother tongue to English or French. Going back is exactly what the writer denies, and the word is not about money.
What is the role of sentences 6 and 7 ("Of course… Yet…") in the argument? | The writer admits a difficulty, then argues that it is outweighed. | The writer changes opinion about mother-tongue teaching. | The writer gives the strongest evidence in favour of the argument. | The writer tells a story to entertain the reader. | > "Of course… Yet…" (sentences 6 and 7) is a concession: the cost is admitted, then judged "small compared with the price a country pays" when children cannot read. The writer does not change opinion.
`),
  },
  {
    title: 'The last bus from Yaoundé',
    text: 'The rain had stopped, but the road still shone like a river under the lamps. Mama Ekane stood at the door of her shop long after the last customer had gone, her eyes fixed on the bend where the buses from Yaoundé appeared. Twice she went back inside to fold cloths that were already folded. When her neighbour called out to ask whether she was closing, she laughed too loudly and said that she liked the fresh air. At last, headlights swept across the wet tarmac. She did not run; she only smoothed her wrapper with both hands, as if it were a Sunday. A tall young man stepped down with a suitcase tied with string, looked round, and saw her. For a moment neither of them moved. Then the suitcase was on the ground, he was a small boy again, and she was holding him as she had held him on the morning he left for the university, four years before.',
    firstId: 66,
    questions: rows(`
Why does Mama Ekane stay at the door of her shop after her last customer has gone? | She is waiting for someone to arrive by bus. | She hopes that a late customer will come. | She wants to enjoy the fresh air after the rain. | She is afraid to walk home on the wet road. | > Sentence 2: "her eyes fixed on the bend where the buses from Yaoundé appeared". The "fresh air" is only what she tells her neighbour (sentence 4), and the last customer "had gone".
What does the detail of the cloths "that were already folded" (sentence 3) show about her? | She is too restless and impatient to keep still. | Her customers have left the shop in disorder. | She is a careful shopkeeper preparing the next day. | She is too tired to remember what she has done. | > The cloths need no folding: she goes in and out because she cannot stay still, between two moments of watching the road. Nothing in the text says the shop was untidy or that she is tired.
In sentence 4, "she laughed too loudly" suggests that ____. | her reply to the neighbour hides the truth | she finds her neighbour's question very funny | she is angry with her neighbour for asking | she has not heard the question properly | > A laugh that is "too loud" is forced: "she liked the fresh air" is an excuse; the real reason is the bus she is waiting for (sentence 2).
Who is the young man most probably? | Her son, coming home from university | A customer who has come to buy cloth | Her neighbour's son, back from Yaoundé | A student visiting the town for the first time | > Last sentence: she holds him "as she had held him on the morning he left for the university, four years before": she is his mother, and he has been away at university.
In the last sentence, "he was a small boy again" means that ____. | to her he is her little child once more | he is in fact much shorter than his mother | he has not grown at all during his four years away | he starts to behave badly like a little child | > The words are figurative: sentence 7 calls him "a tall young man". Held by his mother as on the day he left, he becomes her little boy again.
`),
  },
];

export function topics() {
  return [
    readingCategory({ cls: 'f6', file: 'la-famille', category: 'La Famille', classes: ALL, passages: FAMILY }),
    readingCategory({ cls: 'f6', file: 'le-cameroun', category: 'Le Cameroun', classes: ALL, passages: CAMEROON }),
    readingCategory({ cls: 'f6', file: 'argumentation-et-litterature', category: 'Argumentation et littérature', classes: UPPER, passages: ARGUMENT_AND_LITERATURE }),
  ];
}

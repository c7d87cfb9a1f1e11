<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="nl_NL">
<context>
    <name>Kaart</name>
    <message>
        <source>klaver</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>ruiten</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>schoppen</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>harten</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>klaver</source>
        <comment>één kaart van die kleur</comment>
        <translation>club</translation>
    </message>
    <message>
        <source>ruiten</source>
        <comment>één kaart van die kleur</comment>
        <translation>diamond</translation>
    </message>
    <message>
        <source>schoppen</source>
        <comment>één kaart van die kleur</comment>
        <translation>spade</translation>
    </message>
    <message>
        <source>harten</source>
        <comment>één kaart van die kleur</comment>
        <translation>heart</translation>
    </message>
    <message>
        <source>twee</source>
        <translation>two</translation>
    </message>
    <message>
        <source>drie</source>
        <translation>three</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>four</translation>
    </message>
    <message>
        <source>vijf</source>
        <translation>five</translation>
    </message>
    <message>
        <source>zes</source>
        <translation>six</translation>
    </message>
    <message>
        <source>zeven</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>negen</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>tien</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>boer</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>vrouw</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>heer</source>
        <translation>king</translation>
    </message>
    <message>
        <source>aas</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>een kaart: %1 de kleur, %2 de waarde, zoals hartenvrouw</comment>
        <translation>%2 of %1</translation>
    </message>
</context>
<context>
    <name>Meldingen</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Opdrachtregel</name>
    <message>
        <source>Toont deze hulp en stopt.</source>
        <translation>Shows this help and stops.</translation>
    </message>
    <message>
        <source>Toont de versie en stopt.</source>
        <translation>Shows the version and stops.</translation>
    </message>
    <message>
        <source>Speelt deze keer in de taal &lt;taal&gt;: nl of en.</source>
        <translation>Plays this time in the language &lt;language&gt;: nl or en.</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Wippel, een kaartspel met slagen en voorspellen tegen drie computerspelers.</source>
        <translation>Wippel, a card game of tricks and bids against three computer players.</translation>
    </message>
    <message>
        <source>Typ &apos;%1 --help&apos; voor de mogelijkheden.</source>
        <translation>Type &apos;%1 --help&apos; to see what it can do.</translation>
    </message>
    <message>
        <source>Onbekende taal &apos;%1&apos;: kies nl of en.</source>
        <translation>Unknown language &apos;%1&apos;: choose nl or en.</translation>
    </message>
    <message>
        <source>Onbekend argument &apos;%1&apos;.</source>
        <translation>Unknown argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Statistiek</name>
    <message>
        <source>Voorspel je te veel of te weinig</source>
        <translation>Do you bid too many or too few</translation>
    </message>
    <message>
        <source>Nul: gemiddeld evenveel gehaald als voorspeld</source>
        <translation>Zero: on average as many tricks taken as bid</translation>
    </message>
    <message>
        <source>Negatief: minder gehaald dan voorspeld; te hoog voorspeld</source>
        <translation>Negative: fewer tricks taken than bid; bids too high</translation>
    </message>
    <message>
        <source>Positief: meer gehaald dan voorspeld; te laag voorspeld</source>
        <translation>Positive: more tricks taken than bid; bids too low</translation>
    </message>
    <message>
        <source>Je hebt duidelijk nog geen kaas gegeten van het spel. Meer oefenen is het devies. </source>
        <translation>You clearly haven&apos;t got the hang of the game yet. More practice is the watchword. </translation>
    </message>
    <message>
        <source>Je prestaties zijn matig. </source>
        <translation>Your results are mediocre. </translation>
    </message>
    <message>
        <source>Je speelt redelijk Wippel. </source>
        <translation>You play Wippel reasonably well. </translation>
    </message>
    <message>
        <source>Je speelt vrij aardig Wippel. </source>
        <translation>You play Wippel quite nicely. </translation>
    </message>
    <message>
        <source>Je bent goed. </source>
        <translation>You are good. </translation>
    </message>
    <message>
        <source>Wees wat minder optimistisch bij het voorspellen. </source>
        <translation>Be a little less optimistic when you bid. </translation>
    </message>
    <message>
        <source>Wees wat minder pessimistisch bij het voorspellen. </source>
        <translation>Be a little less pessimistic when you bid. </translation>
    </message>
    <message>
        <source>Je speelt het spel zeer weinig. Je vindt het duidelijk niet leuk. Misschien wordt het tijd om Wippel van de computer te verwijderen. 
</source>
        <translation>You hardly ever play. You clearly don&apos;t enjoy it. Perhaps it is time to remove Wippel from the computer. 
</translation>
    </message>
    <message>
        <source>Je speelt vrij vaak een spelletje Wippel. Het lijkt erop dat je het leuk vindt. 
</source>
        <translation>You play a game of Wippel quite often. It looks as if you enjoy it. 
</translation>
    </message>
    <message>
        <source>Je speelt af en toe een aantal spelletjes. Je hebt een druk bestaan. Doe het wat rustiger aan en neem het leven niet te serieus. 
</source>
        <translation>Now and then you play a few games. You lead a busy life. Take it a little easier and don&apos;t take life too seriously. 
</translation>
    </message>
    <message>
        <source>Je bent fan van Wippel. Je vindt het zelfs zo leuk, dat je niet meer achter de computer weg te slaan bent. Een goede reden om eens een e-mailtje te schrijven aan de auteur! 
</source>
        <translation>You are a Wippel fan. You enjoy it so much that nobody can drag you away from the computer. A good reason to send the author an e-mail! 
</translation>
    </message>
    <message>
        <source>Gemiddelde:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>150 is goed, 120 is redelijk, 90 is slecht</source>
        <translation>150 is good, 120 is fair, 90 is poor</translation>
    </message>
    <message>
        <source>PC-gemiddelde:</source>
        <translation>Computers&apos; average:</translation>
    </message>
    <message>
        <source>Ter vergelijking</source>
        <translation>For comparison</translation>
    </message>
    <message>
        <source>Eerste plaats:</source>
        <translation>First place:</translation>
    </message>
    <message>
        <source>100% = alles gewonnen</source>
        <translation>100% = won every game</translation>
    </message>
    <message>
        <source>Tweede plaats:</source>
        <translation>Second place:</translation>
    </message>
    <message>
        <source>100% = altijd tweede geworden</source>
        <translation>100% = always came second</translation>
    </message>
    <message>
        <source>Derde plaats:</source>
        <translation>Third place:</translation>
    </message>
    <message>
        <source>100% = altijd derde geworden</source>
        <translation>100% = always came third</translation>
    </message>
    <message>
        <source>Laatste plaats:</source>
        <translation>Last place:</translation>
    </message>
    <message>
        <source>100% = alles verloren</source>
        <translation>100% = lost every game</translation>
    </message>
    <message>
        <source>Duur van deze sessie:</source>
        <translation>This session:</translation>
    </message>
    <message>
        <source>Totaal gespeeld:</source>
        <translation>Played in all:</translation>
    </message>
    <message>
        <source>Gem. duur per sessie:</source>
        <translation>Average session:</translation>
    </message>
    <message>
        <source>Dagen sinds eerste sessie:</source>
        <translation>Days since first session:</translation>
    </message>
    <message>
        <source>Aantal dagen gespeeld:</source>
        <translation>Days played:</translation>
    </message>
    <message>
        <source>u</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Gemiddeld voorspeld:</source>
        <translation>Average bid:</translation>
    </message>
    <message>
        <source>0% = steeds 0 voorspellen; 100% is steeds het maximum voorspellen. 25% is normaal.</source>
        <translation>0% = always bidding 0; 100% is always bidding the most. 25% is normal.</translation>
    </message>
    <message>
        <source>Goed voorspeld:</source>
        <translation>Bids made:</translation>
    </message>
    <message>
        <source>Hoe hoger, hoe beter</source>
        <translation>The higher, the better</translation>
    </message>
    <message>
        <source>Afwijking bij fout:</source>
        <translation>Off by, when missed:</translation>
    </message>
    <message>
        <source>Rondgemaakt:</source>
        <translation>Rounds made:</translation>
    </message>
    <message>
        <source>Lager is moeilijker, spannender en leuker.</source>
        <translation>Lower is harder, more exciting and more fun.</translation>
    </message>
    <message>
        <source>Waarvan voltooid:</source>
        <translation>Of which finished:</translation>
    </message>
    <message>
        <source>Aantal sessies:</source>
        <translation>Sessions:</translation>
    </message>
    <message>
        <source>Spellen begonnen:</source>
        <translation>Games started:</translation>
    </message>
    <message>
        <source>Spellen per dag:</source>
        <translation>Games a day:</translation>
    </message>
    <message>
        <source>Op grond van de huidige statistische gegevens, bijgehouden door Vlinda, kan ze het volgende over je zeggen:

</source>
        <translation>From the statistics that Vlinda keeps, this is what she can tell about you:

</translation>
    </message>
    <message>
        <source>Op dit moment is het nog niet mogelijk om conclusies te trekken over je kaartgedrag; je hebt nog geen enkel spel voltooid. </source>
        <translation>For now nothing can be concluded about the way you play; you have not finished a single game yet. </translation>
    </message>
    <message>
        <source>Veel spellen maak je niet af. </source>
        <translation>You leave many games unfinished. </translation>
    </message>
</context>
<context>
    <name>Taal</name>
    <message>
        <source>&amp;Taal</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>Uitgave</name>
    <message>
        <source>Wippel is gemaakt door het Wippel-team.</source>
        <translation>Wippel is made by the Wippel team.</translation>
    </message>
    <message>
        <source>De kaartachterkant met het schaap is getekend voor Wippel.</source>
        <translation>The card back with the sheep was drawn for Wippel.</translation>
    </message>
    <message>
        <source>De geluiden zijn gemaakt voor Wippel.</source>
        <translation>The sounds were made for Wippel.</translation>
    </message>
    <message>
        <source>Wippel is vrije software onder de GNU GPL, versie 3 of later.</source>
        <translation>Wippel is free software under the GNU GPL, version 3 or later.</translation>
    </message>
</context>
<context>
    <name>Vlinda</name>
    <message>
        <source>Goedemorgen.</source>
        <translation>Good morning.</translation>
    </message>
    <message>
        <source>Goedemiddag.</source>
        <translation>Good afternoon.</translation>
    </message>
    <message>
        <source>Goedenavond.</source>
        <translation>Good evening.</translation>
    </message>
    <message>
        <source>Goedenacht.</source>
        <translation>Good night.</translation>
    </message>
    <message>
        <source>Wat ben je slecht!</source>
        <translation>You are awful!</translation>
    </message>
    <message>
        <source>Je kunt het niet.</source>
        <translation>You can&apos;t do it.</translation>
    </message>
    <message>
        <source>Je moet nog flink oefenen.</source>
        <translation>You need a lot more practice.</translation>
    </message>
    <message>
        <source>Slecht.</source>
        <translation>Poor.</translation>
    </message>
    <message>
        <source>Goed, voor een beginner.</source>
        <translation>Good, for a beginner.</translation>
    </message>
    <message>
        <source>Beter je best doen.</source>
        <translation>Try harder.</translation>
    </message>
    <message>
        <source>Een magere score.</source>
        <translation>A meagre score.</translation>
    </message>
    <message>
        <source>Matig gespeeld.</source>
        <translation>Middling play.</translation>
    </message>
    <message>
        <source>Het kon erger.</source>
        <translation>It could have been worse.</translation>
    </message>
    <message>
        <source>Het kan beter.</source>
        <translation>You can do better.</translation>
    </message>
    <message>
        <source>Niet geweldig.</source>
        <translation>Not great.</translation>
    </message>
    <message>
        <source>Redelijk goed gespeeld.</source>
        <translation>Fairly well played.</translation>
    </message>
    <message>
        <source>Een aardige score.</source>
        <translation>A decent score.</translation>
    </message>
    <message>
        <source>Goed gespeeld.</source>
        <translation>Well played.</translation>
    </message>
    <message>
        <source>Een goede score.</source>
        <translation>A good score.</translation>
    </message>
    <message>
        <source>Een mooie score.</source>
        <translation>A fine score.</translation>
    </message>
    <message>
        <source>Een prima score.</source>
        <translation>A splendid score.</translation>
    </message>
    <message>
        <source>Je weet hoe dit spel gaat.</source>
        <translation>You know how this game goes.</translation>
    </message>
    <message>
        <source>Heel goed gedaan.</source>
        <translation>Very well done.</translation>
    </message>
    <message>
        <source>Zeer goed.</source>
        <translation>Very good.</translation>
    </message>
    <message>
        <source>Uitstekend gespeeld.</source>
        <translation>Excellently played.</translation>
    </message>
    <message>
        <source>Je bent hier goed in!</source>
        <translation>You are good at this!</translation>
    </message>
    <message>
        <source>Je bent een expert.</source>
        <translation>You are an expert.</translation>
    </message>
    <message>
        <source>Uitmuntend.</source>
        <translation>Outstanding.</translation>
    </message>
    <message>
        <source>Excellent gespeeld.</source>
        <translation>Superbly played.</translation>
    </message>
    <message>
        <source>Bijzonder goed.</source>
        <translation>Exceptionally good.</translation>
    </message>
    <message>
        <source>Reden voor feest!</source>
        <translation>Time to celebrate!</translation>
    </message>
    <message>
        <source>Uitzonderlijk goed.</source>
        <translation>Remarkably good.</translation>
    </message>
    <message>
        <source>Bel de krant!</source>
        <translation>Call the papers!</translation>
    </message>
    <message>
        <source>Fabuleus!</source>
        <translation>Fabulous!</translation>
    </message>
    <message>
        <source>Een fabelachtige score.</source>
        <translation>A fabulous score.</translation>
    </message>
    <message>
        <source>Niet te geloven!</source>
        <translation>Unbelievable!</translation>
    </message>
    <message>
        <source>Hallo!</source>
        <translation>Hello!</translation>
    </message>
    <message>
        <source>Hoe gaat het ermee?</source>
        <translation>How are you doing?</translation>
    </message>
    <message>
        <source>Hoe maak je het?</source>
        <translation>How are you?</translation>
    </message>
    <message>
        <source>Wat kan ik voor je betekenen?</source>
        <translation>What can I do for you?</translation>
    </message>
    <message>
        <source>Ja zeg het maar.</source>
        <translation>Yes, go ahead.</translation>
    </message>
    <message>
        <source>Wat is er nou?</source>
        <translation>What is it now?</translation>
    </message>
    <message>
        <source>Ga eens ergens anders op klikken.</source>
        <translation>Go and click somewhere else.</translation>
    </message>
    <message>
        <source>Hou eens op zeg.</source>
        <translation>Oh, do stop it.</translation>
    </message>
    <message>
        <source>Ga nou maar kaarten.</source>
        <translation>Just go and play your cards.</translation>
    </message>
    <message>
        <source>Heb je niks beters te doen?</source>
        <translation>Have you nothing better to do?</translation>
    </message>
    <message>
        <source>Ik zit toch ook niet de hele tijd in jouw gezicht te klikken?</source>
        <translation>I don&apos;t keep clicking in your face all the time, do I?</translation>
    </message>
    <message>
        <source>Je zit mijn tijd te verdoen.</source>
        <translation>You are wasting my time.</translation>
    </message>
    <message>
        <source>Ik zit hier ook niet voor mijn lol!</source>
        <translation>I&apos;m not sitting here for fun, you know!</translation>
    </message>
    <message>
        <source>Denk je dat het leuk is om de hele tijd maar in een hoekje te zitten?</source>
        <translation>Do you think it&apos;s fun to sit in a corner all the time?</translation>
    </message>
    <message>
        <source>Nee dat is niet leuk.</source>
        <translation>No, it is not fun.</translation>
    </message>
    <message>
        <source>Daar is helemaal niks aan.</source>
        <translation>It&apos;s no fun at all.</translation>
    </message>
    <message>
        <source>Dus doe ons allebei een plezier en ga kaarten.</source>
        <translation>So do us both a favour and play your cards.</translation>
    </message>
    <message>
        <source>Hup</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Ik begin er genoeg van te krijgen.</source>
        <translation>I&apos;m getting fed up with this.</translation>
    </message>
    <message>
        <source>Hou op!</source>
        <translation>Stop it!</translation>
    </message>
    <message>
        <source>Ik word boos!</source>
        <translation>I&apos;m getting angry!</translation>
    </message>
    <message>
        <source>GRRRRRRRR!!!</source>
        <translation>GRRRRRRRR!!!</translation>
    </message>
    <message>
        <source>Je mag niet rondmaken. Dit betekent dat je nu niet %1 slag mag voorspellen.</source>
        <translation>You may not make the round. That means you may not bid %1 trick now.</translation>
    </message>
    <message>
        <source>Je mag niet rondmaken. Dit betekent dat je nu niet %1 slagen mag voorspellen.</source>
        <translation>You may not make the round. That means you may not bid %1 tricks now.</translation>
    </message>
    <message>
        <source>Lijkt mij een beetje weinig.</source>
        <translation>Looks a bit low to me.</translation>
    </message>
    <message>
        <source>Ik zou meer voorspellen.</source>
        <translation>I would bid more.</translation>
    </message>
    <message>
        <source>Dat is te weinig.</source>
        <translation>That is too few.</translation>
    </message>
    <message>
        <source>Dat kan niet goed gaan.</source>
        <translation>That can&apos;t go well.</translation>
    </message>
    <message>
        <source>Je krijgt er meer.</source>
        <translation>You&apos;ll take more.</translation>
    </message>
    <message>
        <source>Pessimist.</source>
        <translation>Pessimist.</translation>
    </message>
    <message>
        <source>Dat gaat fout.</source>
        <translation>That will go wrong.</translation>
    </message>
    <message>
        <source>Je bent te voorzichtig.</source>
        <translation>You are too careful.</translation>
    </message>
    <message>
        <source>Dat lukt niet.</source>
        <translation>That won&apos;t work.</translation>
    </message>
    <message>
        <source>Dat lijkt mij een beetje veel.</source>
        <translation>That looks a bit much to me.</translation>
    </message>
    <message>
        <source>Dat is te veel.</source>
        <translation>That is too many.</translation>
    </message>
    <message>
        <source>Dat wordt moeilijk.</source>
        <translation>That will be hard.</translation>
    </message>
    <message>
        <source>Dat lukt vast niet.</source>
        <translation>That surely won&apos;t work.</translation>
    </message>
    <message>
        <source>Je bent een optimist.</source>
        <translation>You are an optimist.</translation>
    </message>
    <message>
        <source>Ja ja.</source>
        <translation>Oh yes?</translation>
    </message>
    <message>
        <source>Dat moet ik nog zien.</source>
        <translation>I&apos;ll believe it when I see it.</translation>
    </message>
    <message>
        <source>Het zal mij benieuwen.</source>
        <translation>We&apos;ll see about that.</translation>
    </message>
    <message>
        <source>Dat is behoorlijk veel.</source>
        <translation>That is quite a lot.</translation>
    </message>
    <message>
        <source>Je hebt er te veel!</source>
        <translation>You have too many!</translation>
    </message>
    <message>
        <source>Foute boel.</source>
        <translation>All wrong.</translation>
    </message>
    <message>
        <source>Pech.</source>
        <translation>Bad luck.</translation>
    </message>
    <message>
        <source>Dat zijn er te veel.</source>
        <translation>That&apos;s too many.</translation>
    </message>
    <message>
        <source>Wat doe je nu?</source>
        <translation>What are you doing?</translation>
    </message>
    <message>
        <source>Niet goed.</source>
        <translation>Not good.</translation>
    </message>
    <message>
        <source>Mis.</source>
        <translation>Missed.</translation>
    </message>
    <message>
        <source>Jammer.</source>
        <translation>Pity.</translation>
    </message>
    <message>
        <source>Zie je wel.</source>
        <translation>See?</translation>
    </message>
    <message>
        <source>Ik heb altijd gelijk.</source>
        <translation>I&apos;m always right.</translation>
    </message>
    <message>
        <source>Haha.</source>
        <translation>Ha ha.</translation>
    </message>
    <message>
        <source>Dat dacht ik al.</source>
        <translation>I thought so.</translation>
    </message>
    <message>
        <source>Eigen schuld.</source>
        <translation>Your own fault.</translation>
    </message>
    <message>
        <source>Vreemd.</source>
        <translation>Strange.</translation>
    </message>
    <message>
        <source>Dat is gek.</source>
        <translation>That&apos;s odd.</translation>
    </message>
    <message>
        <source>Dat had ik niet gedacht.</source>
        <translation>I didn&apos;t think so.</translation>
    </message>
    <message>
        <source>Het gaat erg slecht.</source>
        <translation>It&apos;s going very badly.</translation>
    </message>
    <message>
        <source>Jij bent hier niet goed in.</source>
        <translation>You are not good at this.</translation>
    </message>
    <message>
        <source>Het gaat niet best.</source>
        <translation>It&apos;s not going well.</translation>
    </message>
    <message>
        <source>Dat is niet leuk.</source>
        <translation>That&apos;s no fun.</translation>
    </message>
    <message>
        <source>Alweer goed.</source>
        <translation>Right again.</translation>
    </message>
    <message>
        <source>Zo hoort het.</source>
        <translation>That&apos;s how it should be.</translation>
    </message>
    <message>
        <source>Zo moet dat.</source>
        <translation>That&apos;s the way.</translation>
    </message>
    <message>
        <source>Ga zo door.</source>
        <translation>Keep it up.</translation>
    </message>
    <message>
        <source>Oké.</source>
        <translation>OK.</translation>
    </message>
    <message>
        <source>Goed.</source>
        <translation>Good.</translation>
    </message>
    <message>
        <source>Het gaat erg goed.</source>
        <translation>It&apos;s going very well.</translation>
    </message>
    <message>
        <source>Jij bent hier goed in.</source>
        <translation>You are good at this.</translation>
    </message>
    <message>
        <source>Fabuleus.</source>
        <translation>Fabulous.</translation>
    </message>
    <message>
        <source>Je had geluk.</source>
        <translation>You were lucky.</translation>
    </message>
    <message>
        <source>Wat een toeval.</source>
        <translation>What a coincidence.</translation>
    </message>
    <message>
        <source>Dat had ik niet verwacht.</source>
        <translation>I didn&apos;t expect that.</translation>
    </message>
    <message>
        <source>Je moet kleur bekennen. Kies een %1.</source>
        <translation>You must follow suit. Play a %1.</translation>
    </message>
    <message>
        <source>Hela hola.</source>
        <translation>Hey, hold on.</translation>
    </message>
    <message>
        <source>Daar trap ik niet in.</source>
        <translation>I&apos;m not falling for that.</translation>
    </message>
    <message>
        <source>Opletten jij.</source>
        <translation>Pay attention, you.</translation>
    </message>
    <message>
        <source>Mafketel.</source>
        <translation>Silly.</translation>
    </message>
    <message>
        <source>Leuk geprobeerd.</source>
        <translation>Nice try.</translation>
    </message>
    <message>
        <source>Niet valsspelen.</source>
        <translation>No cheating.</translation>
    </message>
    <message>
        <source>Je moet introeven. Kies een %1.</source>
        <translation>You must trump. Play a %1.</translation>
    </message>
    <message>
        <source>Ik zal je niet meer helpen. Hulp kun je altijd weer inschakelen door op de knop Help te klikken.</source>
        <translation>I won&apos;t help you any more. You can always switch help on again by clicking the Help button.</translation>
    </message>
    <message>
        <source>Gefeliciteerd, je hebt de %1e plaats in de highscore behaald!</source>
        <translation>Congratulations, you have reached place %1 in the highscores!</translation>
    </message>
    <message>
        <source>Dat was het dan alweer.</source>
        <translation>That&apos;s it for now.</translation>
    </message>
    <message>
        <source>Het spel is uit.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>Het spel is afgelopen.</source>
        <translation>The game has ended.</translation>
    </message>
    <message>
        <source>Zo, dat was leuk.</source>
        <translation>Well, that was fun.</translation>
    </message>
    <message>
        <source>Dat ging niet goed. Zal ik uitzoeken of je het had kunnen halen?</source>
        <translation>That didn&apos;t go well. Shall I find out whether you could have made it?</translation>
    </message>
    <message>
        <source> Klik op &apos;Doorgaan&apos;.</source>
        <extracomment>Names the speech bubble&apos;s button as the bubble shows it.</extracomment>
        <translation> Click &apos;Doorgaan&apos; to continue.</translation>
    </message>
    <message>
        <source>Hallo, welkom bij Wippel. Ik ben Vlinda en ik ga je tijdens het spelen uitleggen wat je moet doen.</source>
        <translation>Hello, welcome to Wippel. I am Vlinda, and while you play I will explain what you have to do.</translation>
    </message>
    <message>
        <source>Je moet nu het aantal slagen voorspellen. Klik op een cijferknop. Mijn advies: kies %1.</source>
        <translation>Now you must bid the number of tricks you will take. Click a number button. My advice: choose %1.</translation>
    </message>
    <message>
        <source>Je moet nu het aantal slagen voorspellen. Je leert later wat dat inhoudt. Klik op een cijferknop.</source>
        <translation>Now you must bid the number of tricks you will take. You will learn later what that means. Click a number button.</translation>
    </message>
    <message>
        <source>Je hebt 0 slagen voorspeld. Dat kun je zien aan het grijze kruisje boven je kaarten. Zo kun je ook zien wat de andere spelers voorspellen.</source>
        <translation>You bid 0 tricks. You can see that from the grey cross above your cards. That is also how you see what the other players bid.</translation>
    </message>
    <message>
        <source>Je hebt 1 slag voorspeld. Dat kun je zien aan het rondje boven je kaarten. Zo kun je ook zien wat de andere spelers voorspellen.</source>
        <translation>You bid 1 trick. You can see that from the circle above your cards. That is also how you see what the other players bid.</translation>
    </message>
    <message>
        <source>Je hebt %1 slagen voorspeld. Dat kun je zien aan de rondjes boven je kaarten. Zo kun je ook zien wat de andere spelers voorspellen.</source>
        <translation>You bid %1 tricks. You can see that from the circles above your cards. That is also how you see what the other players bid.</translation>
    </message>
    <message>
        <source>Je hebt nu een slag.</source>
        <translation>Now you have a trick.</translation>
    </message>
    <message>
        <source>Je hebt nu een slag erbij.</source>
        <translation>Now you have one more trick.</translation>
    </message>
    <message>
        <source>%1 heeft nu een slag.</source>
        <translation>%1 now has a trick.</translation>
    </message>
    <message>
        <source>%1 heeft nu een slag erbij.</source>
        <translation>%1 now has one more trick.</translation>
    </message>
    <message>
        <source>Je had 1 slag voorspeld en ook gekregen. Nu krijg je %2 ( = %1 + 10) punten erbij.</source>
        <translation>You bid 1 trick and took it. Now you score %2 ( = %1 + 10) points.</translation>
    </message>
    <message>
        <source>Je had %1 slagen voorspeld en ook gekregen. Nu krijg je %2 ( = %1 + 10) punten erbij.</source>
        <translation>You bid %1 tricks and took them. Now you score %2 ( = %1 + 10) points.</translation>
    </message>
    <message>
        <source>Je had 1 slag voorspeld, maar dat is niet gelukt: je hebt er %2 gehaald. Geen punten erbij.</source>
        <translation>You bid 1 trick, but you didn&apos;t make it: you took %2. No points.</translation>
    </message>
    <message>
        <source>Je had %1 slagen voorspeld, maar dat is niet gelukt: je hebt er %2 gehaald. Geen punten erbij.</source>
        <translation>You bid %1 tricks, but you didn&apos;t make it: you took %2. No points.</translation>
    </message>
    <message>
        <source> De score wordt op het scoreblok boven mij bijgehouden.</source>
        <translation> The score is kept on the score sheet above me.</translation>
    </message>
    <message>
        <source>Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je naam: die is nu geel. Klik met de muis op je kaart (de %1).</source>
        <translation>Now you must lead (play the first card). You can see that from your name: it is yellow now. Click on your card (the %1).</translation>
    </message>
    <message>
        <source>Je moet nu uitkomen (als eerste je kaart opleggen). Dat kun je zien aan je naam: die is nu geel. Klik met de muis op een kaart.</source>
        <translation>Now you must lead (play the first card). You can see that from your name: it is yellow now. Click on a card.</translation>
    </message>
    <message>
        <source>Jij moet nu je kaart opleggen, omdat je net een slag hebt gehaald. Klik met de muis op je kaart (de %1).</source>
        <translation>Now you must play your card, because you just took a trick. Click on your card (the %1).</translation>
    </message>
    <message>
        <source>Jij moet nu een kaart opleggen, omdat je net een slag hebt gehaald. Klik met de muis op een kaart.</source>
        <translation>Now you must play a card, because you just took a trick. Click on a card.</translation>
    </message>
    <message>
        <source>De spelers die voor je aan de beurt waren, hebben hun kaart opgelegd. Nu moet jij ook een kaart opleggen: klik met de muis op je kaart (de %1).</source>
        <translation>The players before you have played their cards. Now you must play a card too: click on your card (the %1).</translation>
    </message>
    <message>
        <source>De eerste kaart op tafel is de %1. Nu moet jij kleur bekennen (ook een %2 opleggen). Klik met de muis op een %2kaart.</source>
        <translation>The first card on the table is the %1. Now you must follow suit (play a %2 too). Click on a %2.</translation>
    </message>
    <message>
        <source>De eerste kaart op tafel is de %1. Nu moet jij kleur bekennen (ook een %2 opleggen). Je hebt geen %3; klik met de muis op een willekeurige kaart.</source>
        <translation>The first card on the table is the %1. Now you must follow suit (play a %2 too). You have no %3; click on any card.</translation>
    </message>
    <message>
        <source>Je legde als eerste een %1 op.</source>
        <translation>You led the %1.</translation>
    </message>
    <message>
        <source>%1 legde als eerste een %2 op.</source>
        <translation>%1 led the %2.</translation>
    </message>
    <message>
        <source>Je krijgt nu deze vier kaarten, omdat niemand een hogere %1kaart had.</source>
        <translation>You get these four cards now, because nobody had a higher %1.</translation>
    </message>
    <message>
        <source>Je krijgt nu deze vier kaarten, omdat je een %1kaart hebt opgelegd, en %2 is troef (zie de troefkaart links van mij).</source>
        <translation>You get these four cards now, because you played a %1, and %2 are trumps (see the trump card to my left).</translation>
    </message>
    <message>
        <source>Je krijgt nu deze vier kaarten, omdat je de hoogste %1 had.</source>
        <translation>You get these four cards now, because you had the highest %1.</translation>
    </message>
    <message>
        <source>%1 krijgt nu deze vier kaarten, omdat niemand een hogere %2kaart had.</source>
        <translation>%1 gets these four cards now, because nobody had a higher %2.</translation>
    </message>
    <message>
        <source>%1 krijgt nu deze vier kaarten, omdat deze speler een %2kaart heeft opgelegd, en %3 is troef (zie de troefkaart links van mij).</source>
        <translation>%1 gets these four cards now, because this player played a %2, and %3 are trumps (see the trump card to my left).</translation>
    </message>
    <message>
        <source>%1 krijgt nu deze vier kaarten, omdat deze speler de hoogste %2 had.</source>
        <translation>%1 gets these four cards now, because this player had the highest %2.</translation>
    </message>
</context>
<context>
    <name>wippel::frmComputerspelers</name>
    <message>
        <source>Computerspelers</source>
        <translation>Computer players</translation>
    </message>
    <message>
        <source>Gewoon</source>
        <translation>Usual</translation>
    </message>
    <message>
        <source>Sterk</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>&amp;Hint (&quot;/&quot;) op het sterkste niveau</source>
        <translation>&amp;Hint (&quot;/&quot;) at the strongest level</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuleren</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>wippel::frmGeluiden</name>
    <message>
        <source>Geluid voor &quot;%1&quot;</source>
        <translation>Sound for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Geluiden (*.wav *.ogg *.oga);;Alle bestanden (*)</source>
        <translation>Sounds (*.wav *.ogg *.oga);;All files (*)</translation>
    </message>
    <message>
        <source>Geluiden</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Kies bij elke gebeurtenis het geluid dat Wippel laat horen. Zonder bestand blijft het stil.</source>
        <translation>Choose the sound Wippel plays at each event. Without a file it stays silent.</translation>
    </message>
    <message>
        <source>(geen geluid)</source>
        <translation>(no sound)</translation>
    </message>
    <message>
        <source>Kiezen...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Wissen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Standaard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Een ander geluid kiezen voor &quot;%1&quot;</source>
        <translation>Choose another sound for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Geen geluid bij &quot;%1&quot;</source>
        <translation>No sound for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Het eigen geluid van Wippel bij &quot;%1&quot;</source>
        <translation>Wippel&apos;s own sound for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Het geluid van &quot;%1&quot; laten horen</source>
        <translation>Play the sound of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>wippel::frmInfo</name>
    <message>
        <source>Versie %1 revisie %2 (%3)</source>
        <translation>Version %1 revision %2 (%3)</translation>
    </message>
    <message>
        <source>Versie %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Fout</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kan %1 niet openen. Er is op deze computer geen programma ingesteld dat dit adres kan openen.</source>
        <translation>Cannot open %1. No program on this computer is set up to open this address.</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Kan %1 niet vinden! Probeer %2 opnieuw te starten.</source>
        <translation>Cannot find %1! Try starting %2 again.</translation>
    </message>
    <message>
        <source>%1 Stuur je commentaar, opmerkingen, suggesties, vragen en fanmail naar:</source>
        <translation>%1 Send your comments, remarks, suggestions, questions and fan mail to:</translation>
    </message>
    <message>
        <source>Kijk op Internet voor de nieuwste versie:</source>
        <translation>Look on the Internet for the latest version:</translation>
    </message>
    <message>
        <source>Het installatieprogramma is gemaakt met</source>
        <translation>The installer was made with</translation>
    </message>
    <message>
        <source>Dit programma is gratis.</source>
        <translation>This program is free.</translation>
    </message>
    <message>
        <source>Oké.</source>
        <translation>OK.</translation>
    </message>
</context>
<context>
    <name>wippel::frmPuntentelling</name>
    <message>
        <source>Puntentelling</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>10 punten +</source>
        <translation>10 points +</translation>
    </message>
    <message>
        <source>10 punten -</source>
        <translation>10 points -</translation>
    </message>
    <message>
        <source>Goed voorspeld:</source>
        <translation>Bid made:</translation>
    </message>
    <message>
        <source>punt(en) per slag</source>
        <translation>point(s) per trick</translation>
    </message>
    <message>
        <source>Fout voorspeld:</source>
        <translation>Bid missed:</translation>
    </message>
    <message>
        <source>0 punten</source>
        <translation>0 points</translation>
    </message>
    <message>
        <source>Een onjuiste voorspelling levert geen punten op</source>
        <translation>A missed bid scores no points</translation>
    </message>
    <message>
        <source>per slag verschil</source>
        <translation>per trick off</translation>
    </message>
    <message>
        <source>Een onjuiste voorspelling levert 10 punten op, met aftrek van strafpunten</source>
        <translation>A missed bid scores 10 points, less penalty points</translation>
    </message>
    <message>
        <source>Negatieve scores mogelijk</source>
        <translation>Negative scores allowed</translation>
    </message>
    <message>
        <source>Toestaan dat je negatieve scores kunt halen</source>
        <translation>Allow scores below zero</translation>
    </message>
    <message>
        <source>Als je goed hebt voorspeld, krijg je dit aantal punten per voorspelde slag</source>
        <translation>When you make your bid, you get this many points per trick bid</translation>
    </message>
    <message>
        <source>Dit aantal strafpunten wordt afgetrokken</source>
        <translation>This many penalty points are taken off</translation>
    </message>
    <message>
        <source>&amp;OK...</source>
        <translation>&amp;OK...</translation>
    </message>
    <message>
        <source>&amp;Annuleren</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>wippel::frmSnelheid</name>
    <message>
        <source>Snel</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Snelheid</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Animaties</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Langzaam (voor snelle computers)</source>
        <translation>Slow (for fast computers)</translation>
    </message>
    <message>
        <source>Spelverloop</source>
        <translation>Game play</translation>
    </message>
    <message>
        <source>Langzaam (voor langzame mensen)</source>
        <translation>Slow (for slow people)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuleren</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>wippel::frmStatistiek</name>
    <message>
        <source>Statistiek</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Tijd</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Voorspellen</source>
        <translation>Bidding</translation>
    </message>
    <message>
        <source>Spellen</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Klik hier voor extra uitleg</source>
        <translation>Click here for more explanation</translation>
    </message>
    <message>
        <source>&amp;Conclusies...</source>
        <translation>&amp;Conclusions...</translation>
    </message>
    <message>
        <source>Klik er maar op, het is leuk</source>
        <translation>Go on, click it, it&apos;s fun</translation>
    </message>
    <message>
        <source>Wissen...</source>
        <translation>Clear...</translation>
    </message>
    <message>
        <source>Statistiek wissen</source>
        <translation>Clear the statistics</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Geschiedenis...</source>
        <translation>&amp;History...</translation>
    </message>
    <message>
        <source>Je gespeelde spellen</source>
        <translation>The games you played</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Houd de muis stil boven een gegeven waar je meer over wilt weten. Dit kan alleen in de vakken Score en Voorspellen.</source>
        <translation>Hold the mouse still over a figure you want to know more about. This works in the boxes Score and Bidding only.</translation>
    </message>
    <message>
        <source>Observatie van Vlinda</source>
        <translation>Vlinda&apos;s observation</translation>
    </message>
    <message>
        <source>Weet je zeker dat je alle statistiekgegevens wilt verwijderen?</source>
        <translation>Are you sure you want to delete all the statistics?</translation>
    </message>
</context>
</TS>

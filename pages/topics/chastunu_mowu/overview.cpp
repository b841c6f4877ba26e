// The parts-of-speech overview page: a poem on the ten parts of speech, their table with
// examples, three paragraphs on independent and auxiliary words and on interjections, and a table
// of what each part of speech means. Its "Вправи " opens the topic's tests.
#include "pages/topics/chastunu_mowu/chastunu_mowu.h"

using namespace page;
using namespace Qt::StringLiterals;

namespace pages::topics::chastunu_mowu {

namespace {

// The whole poem; the label shows it down to the stanza on the conjunction, the text picture in
// front of its foot carries the last three stanzas.
const QString kPoem = u"Іменник любить «хто?» і «що?»,\n"
                      "Він назве все навколо нас:\n"
                      "Дитину, книжку і пальто,\n"
                      "І сад, і школу, й перший клас.\n\n\n"
                      "Який? Яка? Яке? І чий? —\n"
                      "Прикметник ознаку назве:\n"
                      "Високий дуб, струмок дзвінкий\n"
                      "І небо ясне, голубе.\n\n\n"
                      "Скільки? Котрий? — числівник лічить:\n"
                      "Один, два, три, чотири, п'ять,\n"
                      "І в п'ятий клас дзвінок нас кличе,\n"
                      "І сто яскравих зір горять.\n\n\n"
                      "Займенник — слово непросте,\n"
                      "Вказати вміє, не назвавши:\n"
                      "Я, ти, він, ми, моє, оте,\n"
                      "Ніхто, хтось, кожен, весь і ваші.\n\n\n"
                      "Що робить? — дієслово скаже:\n"
                      "Біжить, співає, пише, спить.\n"
                      "Воно в реченні рух покаже\n"
                      "І все навколо оживить.\n\n\n"
                      "Як? Де? Коли? — прислівник знає:\n"
                      "Сьогодні, вранці, тут і там.\n"
                      "Ознаку дії називає\n"
                      "І не змінюється він сам.\n\n\n"
                      "Прийменник, мов місток маленький,\n"
                      "Веде: із дому в сад, до неньки.\n\n\n"
                      "І, а, але, бо, щоб — це сполучники,\n"
                      "Слів і речень вірні супутники.\n\n\n"
                      "Не, ні, хай, би, лише — це частки:\n"
                      "Відтінку слову додають залюбки.\n\n\n"
                      "Ой, ах, ура, агов — це вигуки,\n"
                      "У них і сміх, і жаль, і муки.\n\n\n"
                      "Ці десять знай, маленький друже,\n"
                      "І мову рідну полюби ще дужче.\n\n\n"
                      "                                        Зорелинка"_s;

} // namespace

PageDesc overview()
{
    PageDesc d(u"Chastunu_mowu"_s, u"Електронний посібник. Зорелинка "_s, 10710, 7350);
    d.fixedBorder();
    const std::uint32_t green = 0x0080FF80;
    auto f = d.frame(u"Frame1"_s, -120, 0, 10955, 39800).back(green);
    f.image(u"Image2(2)"_s, 0, 0, 11295, 735).picture(u"banner_585x41"_s).stretch();
    f.label(u"Label2"_s, 4800, 720, 2655, 615).caption(u"Частини мови "_s).font(u"MS Sans Serif"_s, 12, Bold).transparent();
    f.image(u"Image3"_s, 8880, 1080, 1260, 840).picture(u"open_book_84x56"_s);
    f.label(u"Label1"_s, 600, 960, 7215, 11415).caption(kPoem).font(u"MS Sans Serif"_s, 12).transparent();
    f.image(u"Image6"_s, 240, 12240, 9645, 4965).picture(u"parts_poem_end"_s);
    f.label(u"Label3"_s, 1680, 17280, 7575, 615)
        .caption(u"В сучасній українській мові 10 частин мови:\n\n"_s)
        .font(u"MS Sans Serif"_s, 12, Bold)
        .centred()
        .back(green);
    f.image(u"Image2(0)"_s, 720, 17880, 10020, 8475).picture(u"parts_table"_s);
    const auto paragraph = [&](const QString& name, int top, int width, int height, const QString& text) {
        f.label(name, 840, top, width, height).caption(text).font(u"MS Sans Serif"_s, 9.75, Bold).back(green);
    };
    paragraph(u"Label4"_s, 26280, 9015, 975,
              u"Іменник, прикметник, числівник, займенник, дієслово і прислівник — самостійні частини мови. "
              "Вони мають лексичне значення, відповідають на певні питання і в реченні бувають його членами."_s);
    paragraph(u"Label5"_s, 27480, 9015, 1335,
              u"Прийменник, сполучник і частка — службові частини мови. Вони не мають самостійного лексичного "
              "значення, не відповідають на питання і не бувають членами речення. Службові слова зв'язують слова "
              "в реченні та речення між собою або надають словам і реченням додаткових відтінків значення."_s);
    paragraph(u"Label6"_s, 29040, 8775, 735,
              u"Вигук — особлива частина мови: він виражає почуття й волевиявлення, не називаючи їх. До вигуків "
              "близькі звуконаслідувальні слова: няв, ку-ку, гав-гав, тік-так."_s);
    f.label(u"Label7"_s, 2880, 29880, 5415, 495)
        .caption(u"ЛЕКСИЧНЕ ЗНАЧЕННЯ ЧАСТИН МОВИ\n\n"_s)
        .font(u"MS Sans Serif"_s, 12, Bold)
        .fore(0x00FF0000)
        .back(green);
    f.image(u"Image7"_s, 120, 30360, 10020, 9405).picture(u"parts_meaning"_s);
    d.vscroll(u"VScroll1"_s, 10440, 0, 375, 6615).max(32767).steps(1000, 1000).moves(u"Frame1"_s);
    auto bar = d.frame(u"Frame2"_s, 0, 6480, 10815, 935).back(0x00C0FFC0);
    bar.image(u"Image2(1)"_s, 0, 120, 11295, 735).picture(u"banner_585x41"_s).stretch();
    const auto button = [&](const QString& name, const QString& caption, int left, int width, const QString& to) {
        bar.button(name, left, 240, width, 375).caption(caption).back(0x0000FF00).link(to);
    };
    button(u"Command1"_s, u"Повернутися "_s, 3720, 1695, u"Powtorenna"_s);
    button(u"Command2"_s, u"Зміст "_s, 6000, 1335, u"Smict"_s);
    button(u"Command3"_s, u"Вправи "_s, 7680, 1455, u"Testu_Chastunu_mowu"_s);
    return d;
}

} // namespace pages::topics::chastunu_mowu

/*
 * Builds three blocks of PushButton keys in code inside frames from the form, and keeps them laid
 * out and relabelled. init_Keypad creates each QButtonGroup with its column count stored as a
 * property, fills it with keys and routes every click to on_buttonClicked. An event filter on each
 * frame re-runs placeKeys when the frame is resized. Every key click and the Backspace, Shift and
 * Reset buttons change the field and then call random_Keypad, which gives every key a new label
 * through shuffle while the buttons stay where placeKeys put them. Activity is reported through
 * userAction.
 */
#include "dialogs/vir_keypad_dialog.h"

#include "ui_vir_keypad_dialog.h"

#include "dialogs/dialogsession.h"
#include "dialogs/dialogsettings.h"
#include "dialogs/dialogsizing.h"
#include "dialogs/pushbutton.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRandomGenerator>

namespace
{

// A key is 30 pixels square and keys are 34 pixels apart, leaving a 4-pixel gap.
const int kKeySize = 30;
const int kKeyPitch = 34;
// Property name under which each button group holds its block's column count for placeKeys.
const char *const kColumns = "columns";

QList<PushButton *> keysOf(const QButtonGroup *group)
{
    QList<PushButton *> keys;
    if (!group)
        return keys;
    const auto buttons = group->buttons();
    // Every button in the groups is created as a PushButton in init_Keypad, which the static cast
    // relies on.
    for (QAbstractButton *b : buttons)
        keys << static_cast<PushButton *>(b);
    return keys;
}

// Puts every member on a key of its own at a random place, then fills the
// keys left over with random members.
void shuffle(const QList<PushButton *> &keys, const QStringList &members)
{
    QRandomGenerator *rng = QRandomGenerator::system();
    QList<int> free;
    for (int i = 0; i < keys.size(); ++i)
        free << i;
    for (const QString &m : members) {
        if (free.isEmpty())
            break;
        // Taking the index out of free means no key gets two members in this first pass.
        const int pick = free.takeAt(int(rng->bounded(quint32(free.size()))));
        keys.at(pick)->setKey(m);
    }
    // For example, 10 digits on 18 keys leave 8 keys, each given a random digit, so every key
    // shows some member.
    for (int i : qAsConst(free))
        keys.at(i)->setKey(members.at(int(rng->bounded(quint32(members.size())))));
}

} // namespace

Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::Vir_KeyPad_Dialog)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Enter"));
    // The Cancel text is translated in the main window's context.
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    // The two answers look like the editing buttons below them: as wide as
    // the column, without the desktop's button icons.
    for (QAbstractButton *b : ui->buttonBox->buttons()) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(QIcon());
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setFont(ui->btnShift->font());
    }
    ui->buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Shift must be set before random_Keypad, which picks lowercase or uppercase letters from it.
    shift = false;
    init_Keypad();
    random_Keypad();

    // The slider starts at the stored Settings/Vkey value, 1 when none is stored; the destructor
    // writes it back.
    ui->slide_SecureLevel->setValue(
        DialogSettings::value(QStringLiteral("Settings"), QStringLiteral("Vkey"), 1).toInt());

    emit userAction();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->btnBackSpace),
                               static_cast<QAbstractButton *>(ui->btnShift),
                               static_cast<QAbstractButton *>(ui->brnReset)})
        DialogSizing::fitButton(b);
    // The dialog gets a fixed size after the three buttons are fitted to their texts.
    DialogSizing::fixSize(this, QSize(599, 248));
}

Vir_KeyPad_Dialog::~Vir_KeyPad_Dialog()
{
    // The slider value is stored on every destruction of the dialog, whether it was accepted or
    // cancelled.
    DialogSettings::store(QStringLiteral("Settings"), QStringLiteral("Vkey"),
                          ui->slide_SecureLevel->value());
    delete numGroup;
    delete charGroup;
    delete specialGroup;
    delete ui;
}

QString Vir_KeyPad_Dialog::getPassword() const
{
    return ui->lineEdit->text();
}

QString Vir_KeyPad_Dialog::symbols()
{
    return QStringLiteral("*+- $!.#%&/?");
}

void Vir_KeyPad_Dialog::init_Keypad()
{
    struct Block {
        QButtonGroup **group;
        QFrame *frame;
        int keys;
        int columns;
    };
    // 18 digit keys in 3 columns, 42 letter keys in 7 and 18 symbol keys in 3: more keys than
    // members, so shuffle fills the spare keys with repeats.
    const Block blocks[] = {
        {&numGroup, ui->num_frame, 18, 3},
        {&charGroup, ui->char_frame, 42, 7},
        {&specialGroup, ui->special_char_frame, 18, 3},
    };
    for (const Block &b : blocks) {
        // The group is a child of its frame; placeKeys takes the frame back from the group's
        // parent.
        auto *group = new QButtonGroup(b.frame);
        group->setProperty(kColumns, b.columns);
        *b.group = group;
        // The filter lets eventFilter catch each frame's resize and lay its keys out again.
        b.frame->installEventFilter(this);
        connect(group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
                &Vir_KeyPad_Dialog::on_buttonClicked);
        for (int i = 0; i < b.keys; ++i) {
            // The number label is only a starting text; random_Keypad sets the real key right
            // after.
            auto *key = new PushButton(QString::number(i), b.frame);
            key->setFixedSize(kKeySize, kKeySize);
            key->setObjectName(QStringLiteral("key_%1_%2").arg(b.frame->objectName()).arg(i));
            // The group id is the key's index, which is also its order in keysOf and so its place
            // in the grid.
            group->addButton(key, i);
        }
        placeKeys(group);
    }
}

// Lays the keys out in rows of the block's column count, 34 pixels apart,
// centred in their frame.
void Vir_KeyPad_Dialog::placeKeys(QButtonGroup *group)
{
    if (!group)
        return;
    auto *frame = static_cast<QWidget *>(group->parent());
    const int columns = group->property(kColumns).toInt();
    const auto keys = keysOf(group);
    if (columns <= 0 || keys.isEmpty())
        return;
    // For the digit block: 18 keys in 3 columns give 6 rows, a grid 34*2+30 = 98 wide and 34*5+30
    // = 200 high; in a frame 120 wide the first column starts at x = 11.
    const int rows = (keys.size() + columns - 1) / columns;
    const int gridW = kKeyPitch * (columns - 1) + kKeySize;
    const int gridH = kKeyPitch * (rows - 1) + kKeySize;
    // A frame smaller than the grid puts the grid at its top left corner instead of a negative
    // offset.
    const int x0 = qMax(0, (frame->width() - gridW) / 2);
    const int y0 = qMax(0, (frame->height() - gridH) / 2);
    for (int i = 0; i < keys.size(); ++i)
        keys.at(i)->move(x0 + kKeyPitch * (i % columns), y0 + kKeyPitch * (i / columns));
}

bool Vir_KeyPad_Dialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Resize) {
        for (QButtonGroup *g : {numGroup, charGroup, specialGroup}) {
            // Only the group whose frame was resized is laid out again.
            if (g && g->parent() == watched)
                placeKeys(g);
        }
    }
    // Events are never consumed here, so the frames still handle their own resize.
    return QDialog::eventFilter(watched, e);
}

void Vir_KeyPad_Dialog::random_Keypad()
{
    QStringList digits;
    for (char c = '0'; c <= '9'; ++c)
        digits << QString(QLatin1Char(c));
    QStringList letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters << QString(QLatin1Char(shift ? char(c - 'a' + 'A') : c));
    QStringList syms;
    for (const QChar c : symbols())
        syms << QString(c);

    shuffle(keysOf(numGroup), digits);
    shuffle(keysOf(charGroup), letters);
    shuffle(keysOf(specialGroup), syms);
    emit userAction();
}

QList<PushButton *> Vir_KeyPad_Dialog::digitKeys() const
{
    return keysOf(numGroup);
}

QList<PushButton *> Vir_KeyPad_Dialog::letterKeys() const
{
    return keysOf(charGroup);
}

QList<PushButton *> Vir_KeyPad_Dialog::symbolKeys() const
{
    return keysOf(specialGroup);
}

void Vir_KeyPad_Dialog::on_buttonClicked(QAbstractButton *button)
{
    auto *key = static_cast<PushButton *>(button);
    // The key's member is appended at the end of the field, whatever the field's cursor position.
    ui->lineEdit->setText(ui->lineEdit->text() + key->key());
    // Relabelling after every click means the same spot on screen rarely gives the same character
    // twice.
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_btnBackSpace_clicked()
{
    QString text = ui->lineEdit->text();
    text.chop(1);
    ui->lineEdit->setText(text);
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_btnShift_clicked()
{
    shift = !shift;
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_brnReset_clicked()
{
    ui->lineEdit->clear();
    random_Keypad();
}

void Vir_KeyPad_Dialog::on_checkBox_stateChanged(int state)
{
    // An unchecked box keeps the field masked; a checked one shows the text.
    ui->lineEdit->setEchoMode(state == Qt::Unchecked ? QLineEdit::Password : QLineEdit::Normal);
    emit userAction();
}

void Vir_KeyPad_Dialog::on_slide_SecureLevel_valueChanged(int)
{
    emit userAction();
}

bool Vir_KeyPad_Dialog::event(QEvent *e)
{
    // Activity events are reported before the dialog handles them.
    if (DialogSession::isActivityEvent(e->type()))
        emit userAction();
    return QDialog::event(e);
}

void Vir_KeyPad_Dialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The base class runs first, then the form's texts are set again in the new language.
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Vir_KeyPad_Dialog::done(int result)
{
    QDialog::done(result);
}

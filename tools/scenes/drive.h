#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A student's hands on the program's windows, for the tools that drive them: widgets found by
// their object names, pressed, typed into and clicked as a mouse and a keyboard would.
namespace Drive {

// The child of that name and type; a missing one ends the tool, whose pictures would be wrong.
template <typename T>
T *find(QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no widget named %s", name);
    return found;
}

void click(QWidget *root, const char *buttonName);
void trigger(QWidget *window, const char *actionName);
// A value typed over a box's text and sent with Return.
void typeValue(QWidget *root, const char *name, const QString &text);
// a, b and p typed into the Tables mode's boxes, then "Done".
void enterCurve(QWidget *panel, const QString &a, const QString &b, const QString &p);
void clickGridPoint(QWidget *canvas, int x, int y);
// An item of a combo box chosen with the keyboard, Down or Up on the focused box.
void chooseItem(QWidget *root, const char *boxName, int index);
// The real-curve canvas at its start zoom of 60 pixels a unit, or at another.
void pickRealPoint(QWidget *canvas, double x, bool upper, int scale = 60);
// The encryption window's ECDSA lesson on the base point (5, 1) of y² = x³ + 2x + 2 over F₁₇,
// picked on the Finite Field canvas: d = 7 signs h = 10 with k = 3, and "Change h" alters the
// hash, so that the signature fails for h = 11.
void changeSignedHash(QWidget *encryption, QWidget *canvas);
// The Large Curves window comes from the program's module, which the tools know only as a
// QWidget: it is driven by its object names and its "busy" property.
void waitWhileBusy(QWidget *largeCurves, int timeoutMilliseconds = 60000);
// Shows the tab that holds the widget of that name.
void showTab(QWidget *largeCurves, const char *name);
// The Large Curves window's ECDH tab: both key pairs generated, then the shared secret.
void shareSecret(QWidget *largeCurves);
// Its ECDSA tab: the signer's key pair generated, then the message signed.
void signMessage(QWidget *largeCurves);
// The X25519 tab with RFC 7748's Alice and Bob (section 6.1), their shared secret computed.
void agreeX25519(QWidget *largeCurves);
// The EdDSA tab: RFC 8032's TEST 1 key signs a message, whose copy for the verifier
// then loses its last character, and the verification runs.
void signEd25519(QWidget *largeCurves);

} // namespace Drive

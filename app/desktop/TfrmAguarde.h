#pragma once

#include <QDialog>

class QLabel;

// The small waiting window shown while a window prepares its data: a caption and one message
// line, painted at once (the user-interface thread is busy meanwhile).
class TfrmAguarde : public QDialog {
    Q_OBJECT

public:
    TfrmAguarde(const QString& legenda, QWidget* parent = nullptr);

    // Shows the window (when hidden) with the message and paints it.
    void Mostrar(const QString& mensagem);
    QString Mensagem() const;

private:
    QLabel* m_Mensagem;
};

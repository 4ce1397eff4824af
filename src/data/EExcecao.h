#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of the system's own exceptions: a message text for people and the class name that
// the error log records.
class EExcecao : public std::exception {
public:
    explicit EExcecao(QString mensagem);
    const QString& Mensagem() const { return m_Mensagem; }
    const char* what() const noexcept override { return m_MensagemUtf8.constData(); }
    virtual QString NomeClasse() const = 0;

    // The message of any exception: the system's own text, or the standard one.
    static QString TextoDe(const std::exception& excecao);

private:
    QString m_Mensagem;
    QByteArray m_MensagemUtf8;
};

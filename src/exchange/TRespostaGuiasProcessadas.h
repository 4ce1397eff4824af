#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The bank's answer to a rescission file, as a bank simulator gives it: the processed-guides
// file. Every line of the sent file is kept (the bar codes included); each employer record 10
// receives the paying bank, the agency, the settlement and the processing dates, and its
// positions 285-494 (the typed line's check digits in the sent file) become blank.
class TRespostaGuiasProcessadas {
public:
    void DefinirBanco(int banco) { m_Banco = banco; }
    void DefinirAgencia(int agencia) { m_Agencia = agencia; }
    void DefinirDataQuitacao(const QDate& data) { m_DataQuitacao = data; }
    void DefinirDataProcessamento(const QDate& data) { m_DataProcessamento = data; }

    // The answer's lines for the sent file's lines.
    QStringList Responder(const QStringList& enviadas) const;
    // The answer's bytes (Windows-1252, lines ended by CR LF) for the sent file's bytes.
    QByteArray Responder(const QByteArray& enviado) const;

private:
    int m_Banco = 104;
    int m_Agencia = 1234;
    QDate m_DataQuitacao;
    QDate m_DataProcessamento;
};

#pragma once

#include "TRespostaGuiasProcessadas.h"
#include "TRespostaSaldo.h"

#include <QString>
#include <QStringList>

// The bank's side of the transmission channel's mailbox, for rehearsing the whole road offline
// and for the tests: every rescission file the channel accepted (service "GER", a folder of
// CaixaPostal/Enviados) that was not answered yet is answered with its processed guides
// (TRespostaGuiasProcessadas), left in CaixaPostal/Entrada/VSP for the program's next receipt;
// every balance request (service "GES") with its balance file (TRespostaSaldo), left in
// CaixaPostal/Entrada/VSS; every resend request (service "GEP") with the processed guides of
// the rescission file that holds its first guide, when the bank received every guide it names
// and no rejection is asked for (DefinirRejeicaoReenvio), else with a rejected-resend notice
// (code "01" for a guide never received, the asked code for the others), left in
// CaixaPostal/Entrada/VSP.
// Written under a hidden name first and then renamed, so the channel never collects half a file.
// What was answered is remembered in CaixaPostal/Simulador, one empty file per protocol.
class TSimuladorBanco {
public:
    // The channel folder (the value "Caminho" of the transmission software).
    explicit TSimuladorBanco(const QString& pastaCanal);

    // How the processed guides are completed (bank, agency, settlement and processing dates).
    TRespostaGuiasProcessadas& Resposta() { return m_Resposta; }
    // How the balance files are written (their date).
    TRespostaSaldo& RespostaSaldo() { return m_RespostaSaldo; }

    // The rejection code every resend request is answered with ("01" to "16"); empty: none.
    void DefinirRejeicaoReenvio(const QString& codigo) { m_RejeicaoReenvio = codigo; }

    // Answers what waits; the names of the files left for the program, in protocol order.
    // Stops at the first file that cannot be read or written, with the reason in Falha().
    QStringList Responder();
    const QString& Falha() const { return m_Falha; }

private:
    bool ResponderReenvio(const QString& protocolo, QStringList& respostas);

    QString m_CaixaPostal;
    QString m_RejeicaoReenvio;
    TRespostaGuiasProcessadas m_Resposta;
    TRespostaSaldo m_RespostaSaldo;
    QString m_Falha;
};

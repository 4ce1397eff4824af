#pragma once

#include <QList>

class TAmbiente;
class TArvore;
class TDBUtils;
class TGeradorArquivo;
class TUtilitarios;
class TVerificadorCertificado;

// How a closing ended.
enum class TResultadoFechamento {
    Concluido,        // sent: the bonds are in state 2 and the opening is erased
    Recusado,         // stopped before the confirmation (certificate, no bond, inconsistencies)
    NaoConfirmado,    // the user answered "Não" to the confirmation
    FalhaGeracao,     // the generation failed (or its aftermath could not be saved)
    GeracaoCancelada, // the generation was cancelled
};

// The closing of the collection ("Fechamento"): certificate check, eligibility of every
// participating bond, confirmation, then the file generation and sending, which commits the
// participating bonds' move from state 1 to 2 and the erasing of the opening with the protocol.
// A closing that stops, fails or is cancelled leaves every bond state and the opening as they
// were. Messages carry the prefix
// "FE" (or their own six-digit codes) and go through the utility object.
class TFechamentoMovimento {
public:
    TFechamentoMovimento(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios,
                         TVerificadorCertificado& certificado, TGeradorArquivo& gerador);

    // Steps: index tables of the demonstration while not in test mode (refused, saying how to
    // load the official ones); certificate (FE0261 / FE0380); no bond in state 1: FE0108; the closing
    // inconsistencies are emptied and every participating bond checked ("FECHAMENTO", mode 2),
    // any failure: FE0368; "990404" confirmation ("990492" in test mode); generation. Success:
    // the tree and the payment date show what the generation committed, then "990245"
    // ("990493" in test mode). A failed generation shows its message ("FE" + the generator's
    // message) and, when it left closing inconsistencies, asks FE0367 ("Sim": the report is to
    // be shown), else "990476".
    TResultadoFechamento Fechar();

    // The tree nodes of the bonds that failed the check of the last closing; the tree marks
    // them as inconsistent (and clears the mark of the participating bonds that passed).
    const QList<int>& NosInconsistentes() const { return m_NosInconsistentes; }
    // The closing inconsistency report is to be shown (FE0367 answered "Sim").
    bool MostrarRelatorio() const { return m_MostrarRelatorio; }

private:
    void MostrarEnvio();
    void MostrarArquivoGuardado();
    void Mensagem(const QString& codigo, int tipo);

    TDBUtils& m_Banco;
    TArvore& m_Arvore;
    TAmbiente& m_Ambiente;
    TUtilitarios& m_Utilitarios;
    TVerificadorCertificado& m_Certificado;
    TGeradorArquivo& m_Gerador;
    QList<int> m_NosInconsistentes;
    bool m_MostrarRelatorio = false;
};

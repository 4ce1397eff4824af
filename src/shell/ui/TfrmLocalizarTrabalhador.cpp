/*
 * The worker search dialog: PIS and name fields whose texts TChavePesquisa::Trabalhador turns into
 * the key. Pesquisar runs it modally and answers Chave.
 */
#include "TfrmLocalizarTrabalhador.h"

#include "TChavePesquisa.h"

#include <QLineEdit>

TfrmLocalizarTrabalhador::TfrmLocalizarTrabalhador(QWidget* parent)
    : TfrmPesquisa(QStringLiteral("Localizar Trabalhador"), parent),
      m_PIS(CampoNumerico(QStringLiteral("PIS/PASEP"), 11)), m_Nome(CampoTexto(QStringLiteral("Nome"), 0)) {
    setObjectName(QStringLiteral("frmLocalizarTrabalhador"));
    m_PIS->setObjectName(QStringLiteral("edtPIS"));
    m_Nome->setObjectName(QStringLiteral("edtNome"));
    // Typing in PIS is paired with the name through LimparAoDigitar.
    LimparAoDigitar(m_PIS, m_Nome);
}

QString TfrmLocalizarTrabalhador::MontarChave() const {
    // Both texts are passed as typed; the key is chosen in TChavePesquisa.
    return TChavePesquisa::Trabalhador(m_PIS->text(), m_Nome->text());
}

QString TfrmLocalizarTrabalhador::Pesquisar(QWidget* parent) {
    TfrmLocalizarTrabalhador dialogo(parent);
    dialogo.exec();
    return dialogo.Chave();
}

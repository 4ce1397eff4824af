/*
 * Plugs the index-table import into the generic import window. The file comes from the index file
 * dialog, and Executar runs TImportacaoIndices in the transmission software's scratch folder, with
 * progress on the window's bar. It keeps the import's error text and answers its error code, or an
 * empty string when the import worked.
 */
#include "TfrmImportacaoIndice.h"

#include "TDialogoArquivoIndice.h"
#include "TImportacaoIndices.h"
#include "TPastas.h"
#include "TProgressoJanela.h"
#include "TRegistro.h"

TfrmImportacaoIndice::TfrmImportacaoIndice(TDBUtils& banco, QWidget* parent)
    : TfrmImportacaoPadrao(parent), m_Banco(banco) {
    setObjectName(QStringLiteral("frmImportacaoIndice"));
    setWindowTitle(QStringLiteral("ZORV Eletrônica"));
    DefinirMensagem(QStringLiteral("Aguarde. Importando Índices do FGTS..."));
}

QString TfrmImportacaoIndice::EscolherArquivo() {
    return TDialogoArquivoIndice::Escolher(parentWidget());
}

QString TfrmImportacaoIndice::Executar(const QString& arquivo) {
    TProgressoJanela progresso(Barra());
    TImportacaoIndices importacao(m_Banco, &progresso);
    // Without the transmission software's folder the import answers 0227.
    const bool importado = importacao.Importar(arquivo, TPastas::PastaTempCanal(TRegistro()));
    m_TextoErro = importacao.TextoErro();
    return importado ? QString() : importacao.CodigoErro();
}

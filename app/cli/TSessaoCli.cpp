#include "TSessaoCli.h"

#include "TAmbiente.h"
#include "TIbxUtils.h"
#include "TUtilitarios.h"

TSessaoCli::TSessaoCli(const TInstalacao& instalacao)
    : m_CanalAnterior(TUtilitarios::Instancia().Canal()), m_Banco(TIbxUtils::Instancia()),
      m_Ambiente(TAmbiente::Instancia()),
      m_Inicio(instalacao, m_Banco, TUtilitarios::Instancia(), m_Ambiente) {
    TUtilitarios::Instancia().DefinirCanal(&m_Canal);
    m_Pronta = m_Inicio.Iniciar() == TSituacaoInicio::Pronto;
}

TSessaoCli::~TSessaoCli() {
    // The channel leaves the utility object before it is destroyed.
    TUtilitarios::Instancia().DefinirCanal(m_CanalAnterior);
    if (!m_Pronta)
        return;
    try {
        m_Inicio.Encerrar();
    } catch (const std::exception&) {
        // The exit never raises: the command's own outcome is what the user must see.
    }
}

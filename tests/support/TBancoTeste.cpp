#include "TBancoTeste.h"

#include "TCriadorBanco.h"

#include <QFile>
#include <stdexcept>

namespace {
const QString kUsuario = QStringLiteral("VASK_USER2004");
const QString kSenha = QStringLiteral("kowm7315");

void Configurar(TIbxUtils& banco, const QString& caminho) {
    banco.DefinirCaminhoBanco(caminho);
    banco.DefinirUsuario(kUsuario);
    banco.DefinirSenha(kSenha);
}
} // namespace

QString TBancoTeste::Modelo() {
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString arquivo = pasta.filePath(QStringLiteral("MODELO.FDB"));
        TIbxUtils banco;
        Configurar(banco, arquivo);
        TCriadorBanco(banco).Criar();
        banco.Desconectar();
        return arquivo;
    }();
    return caminho;
}

TBancoTeste::TBancoTeste() : m_Banco(std::make_unique<TIbxUtils>()) {
    if (!QFile::copy(Modelo(), CaminhoBanco()))
        throw std::runtime_error("could not copy the template database");
    QFile::setPermissions(CaminhoBanco(), QFile::ReadOwner | QFile::WriteOwner);
    Configurar(*m_Banco, CaminhoBanco());
    m_Banco->Connect();
}

TBancoTeste::~TBancoTeste() {
    m_Banco.reset();
}

QString TBancoTeste::CaminhoBanco() const {
    return m_Pasta.filePath(QStringLiteral("ZORV.FDB"));
}

std::unique_ptr<TIbxUtils> TBancoTeste::NovaConexao(bool conectar) const {
    auto banco = std::make_unique<TIbxUtils>();
    Configurar(*banco, CaminhoBanco());
    if (conectar)
        banco->Connect();
    return banco;
}

/*
 * Provides each test with its own database file, copied from a template that is built once and
 * shared on disk. The template's name carries a hash of the bundled schema files, so a change to
 * them yields a new template. The constructor copies that template into the object's temporary
 * folder and connects, and NovaConexao opens further access objects on the same file.
 */
#include "TBancoTeste.h"

#include "TCriadorBanco.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <stdexcept>

namespace {
const QString kUsuario = QStringLiteral("VASK_USER2004");
const QString kSenha = QStringLiteral("kowm7315");

// Every access object here gets the same path, user and password, so all connections reach the
// same file with the same rights.
void Configurar(TIbxUtils& banco, const QString& caminho) {
    banco.DefinirCaminhoBanco(caminho);
    banco.DefinirUsuario(kUsuario);
    banco.DefinirSenha(kSenha);
}
} // namespace

// The template is kept in the build folder between test programs and runs, named after a
// hash of the schema and reference files, so it is rebuilt only when they change.
QString TBancoTeste::Modelo() {
    // Worked out once per process, since a function-local static is initialised once even when
    // several threads ask.
    static const QString caminho = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QDirIterator arquivos(QStringLiteral(":/dados"), QDir::Files, QDirIterator::Subdirectories);
        QStringList nomes;
        while (arquivos.hasNext())
            nomes << arquivos.next();
        // Sorting makes the hash independent of the order in which the iterator lists the files.
        nomes.sort();
        for (const QString& nome : std::as_const(nomes)) {
            QFile arquivo(nome);
            arquivo.open(QIODevice::ReadOnly);
            // The name is hashed together with the content, so renaming a file also yields a new
            // template.
            hash.addData(nome.toUtf8());
            hash.addData(arquivo.readAll());
        }
        const QString pasta = QStringLiteral(ZORV_PASTA_MODELO_TESTE);
        QDir().mkpath(pasta);
        const QString arquivo =
            pasta + QStringLiteral("/MODELO-%1.FDB").arg(QString::fromLatin1(hash.result().toHex().left(12)));
        if (QFile::exists(arquivo))
            return arquivo;
        // A process-specific name keeps test programs that start together from writing the same
        // half-built file.
        const QString provisorio =
            arquivo + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
        QFile::remove(provisorio);
        {
            TIbxUtils banco;
            Configurar(banco, provisorio);
            TCriadorBanco(banco).Criar();
            banco.Desconectar();
        }
        // The rename fails when the target already exists, and the loser removes its own copy.
        if (!QFile::rename(provisorio, arquivo))
            QFile::remove(provisorio); // another test program made it first
        return arquivo;
    }();
    return caminho;
}

TBancoTeste::TBancoTeste() : m_Banco(std::make_unique<TIbxUtils>()) {
    if (!QFile::copy(Modelo(), Arquivo()))
        throw std::runtime_error("could not copy the template database");
    // The copy is made readable and writable by its owner, whatever mode the template file has.
    QFile::setPermissions(Arquivo(), QFile::ReadOwner | QFile::WriteOwner);
    Configurar(*m_Banco, CaminhoBanco());
    m_Banco->Connect();
}

TBancoTeste::~TBancoTeste() {
    // Closes the connection before the temporary folder and its file are removed.
    m_Banco.reset();
}

QString TBancoTeste::Arquivo() const {
    return m_Pasta.filePath(QStringLiteral("ZORV.FDB"));
}

QString TBancoTeste::CaminhoBanco() const {
    // With no server configured, the path is the bare file, which the embedded engine opens.
    const QString servidor = qEnvironmentVariable("ZORV_TESTE_SERVIDOR");
    return servidor.isEmpty() ? Arquivo() : servidor + QLatin1Char(':') + Arquivo();
}

// Points at this test's own database file, not at the template.
std::unique_ptr<TIbxUtils> TBancoTeste::NovaConexao(bool conectar) const {
    auto banco = std::make_unique<TIbxUtils>();
    Configurar(*banco, CaminhoBanco());
    if (conectar)
        banco->Connect();
    return banco;
}

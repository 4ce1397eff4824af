/*
 * Reaches the Firebird client for the access layer: the master, util and dispatcher interfaces,
 * and the test that tells a server location from a file. It also prepares the embedded engine's
 * lock folder. An FbException becomes EBancoDados with the engine's formatted message, its primary
 * code and, for known codes, an explanation the user can act on.
 */
#include "TFirebird.h"

#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

using namespace Firebird;

IMaster* TFirebird::Master() {
    static IMaster* master = fb_get_master_interface();
    return master;
}

IUtil* TFirebird::Util() {
    return Master()->getUtilInterface();
}

IProvider* TFirebird::Provedor() {
    static IProvider* provedor = Master()->getDispatcher();
    return provedor;
}

bool TFirebird::EhServidor(const QString& caminho) {
    // Examples: "srv:/dados/x.fdb" and "srv/3050:/dados/x.fdb" are servers. "/home/u/x.fdb" is a
    // file, and so is "C:\x.fdb", since a single letter before ':' fails the two-character
    // minimum.
    static const QRegularExpression servidor(
        QStringLiteral("^(inet[46]?://|xnet://|wnet://|[^/\\\\:]{2,}(/[^:]*)?:)"));
    return servidor.match(caminho).hasMatch();
}

void TFirebird::PrepararAmbienteEmbutido() {
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // A folder per user id under the temporary folder, restricted to its owner, so users of one
    // machine do not share lock files.
    const QString pasta = QDir::tempPath() + QStringLiteral("/zorv-firebird-%1").arg(getuid());
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
}

EBancoDados TFirebird::Converter(const FbException& falha, const QString& caminho) {
    char texto[4096];
    Util()->formatStatus(texto, sizeof texto, falha.getStatus());
    const QString mensagem = QString::fromUtf8(texto).trimmed();
    const intptr_t* erros = falha.getStatus()->getErrors();
    // The primary code is read only when the status vector begins with a GDS code; otherwise it is
    // 0, which gets no explanation.
    const long codigo = (erros != nullptr && erros[0] == isc_arg_gds) ? static_cast<long>(erros[1]) : 0;

    QString explicacao;
    switch (codigo) {
    case isc_io_error:
        // One code covers a database in use, a missing file and missing rights, so the engine's
        // message text tells them apart.
        if (mensagem.contains(QStringLiteral("already opened")) ||
            mensagem.contains(QStringLiteral("\"lock\"")))
            explicacao = QStringLiteral("O banco de dados %1 está em uso por outro programa. Feche o outro "
                                        "programa que o está usando e tente novamente.")
                             .arg(caminho);
        else if (mensagem.contains(QStringLiteral("No such file")))
            explicacao = QStringLiteral("O banco de dados %1 não foi encontrado.").arg(caminho);
        else if (mensagem.contains(QStringLiteral("Permission denied")))
            explicacao =
                QStringLiteral("Sem permissão para abrir o banco de dados %1. Verifique as permissões "
                               "do arquivo e da pasta.")
                    .arg(caminho);
        else
            explicacao = QStringLiteral("Não foi possível abrir o banco de dados %1.").arg(caminho);
        break;
    case isc_bad_db_format:
        explicacao =
            QStringLiteral("O arquivo %1 não é um banco de dados do sistema. O arquivo não foi alterado.")
                .arg(caminho);
        break;
    case isc_login:
        explicacao =
            QStringLiteral("O servidor do banco de dados recusou o usuário ou a senha configurados.");
        break;
    case isc_network_error:
    case isc_unavailable:
        explicacao =
            QStringLiteral("Não foi possível falar com o servidor do banco de dados de %1. Verifique "
                           "se o servidor está ligado e se o endereço está correto.")
                .arg(caminho);
        break;
    case isc_sys_request:
        explicacao =
            QStringLiteral("O banco de dados não conseguiu criar seus arquivos de controle. Verifique "
                           "as permissões da pasta temporária ou defina FIREBIRD_LOCK.");
        break;
    // Conflicts with another connection's rows; with no-wait transactions they are reported at
    // once.
    case isc_lock_conflict:
    case isc_update_conflict:
    case isc_deadlock:
    case isc_lock_timeout:
        explicacao =
            QStringLiteral("Os dados estão sendo alterados por outro usuário. Aguarde e tente novamente.");
        break;
    default:
        break;
    }
    return EBancoDados(mensagem, codigo, explicacao);
}

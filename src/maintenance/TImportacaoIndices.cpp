/*
 * Imports an archive of index tables. Importar prepares the work folder and clears it before and
 * after. Verificar checks that the zip holds exactly the expected entries, extracts them and
 * compares each data file's control number with the first line of its control file. Carregar runs
 * Substituir and turns its failures into messages. Substituir empties and reloads every index
 * table with TCargaInsercoes inside one transaction, then deletes SFGTBG01_ABERTURA_RECOLHIMENTO's
 * rows, reloads the dates, runs TLimpezaComplementosSaldo and TMarcaIndicesDemonstracao and
 * confirms; m_Nomes, filled by Verificar, lets Caminho find the extracted files.
 */
#include "TImportacaoIndices.h"

#include "EBancoDados.h"
#include "TAmbiente.h"
#include "TArquivoZip.h"
#include "TArquivosIndice.h"
#include "TCargaInsercoes.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TLeitorComandos.h"
#include "TLimpezaComplementosSaldo.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TNumeroVerificacaoIndice.h"
#include "TProgressoTarefa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <stdexcept>

namespace {
// Code of every failure except a work folder that cannot be created (0227).
const QString kRecusado = QStringLiteral("0192");

// Stops the load when the user cancels: the transaction is rolled back.
class TInterrompida : public std::runtime_error {
public:
    TInterrompida() : std::runtime_error("interrompida") {}
};

// Empty when the control file cannot be opened, so it never equals a non-empty control number. The
// line is read as Latin-1 and trimmed, which drops its line end.
QString PrimeiraLinha(const QString& arquivo) {
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(entrada.readLine()).trimmed();
}
} // namespace

TImportacaoIndices::TImportacaoIndices(TDBUtils& banco, TProgressoTarefa* progresso)
    : m_Banco(banco), m_Progresso(progresso) {}

bool TImportacaoIndices::Falhar(const QString& codigo, const QString& texto) {
    m_CodigoErro = codigo;
    m_TextoErro = texto;
    return false;
}

void TImportacaoIndices::ExcluirArquivos(const QString& pasta) {
    const QStringList entradas = TArquivosIndice::Entradas();
    const QDir dir(pasta);
    // A blank path or a missing folder deletes nothing.
    if (pasta.trimmed().isEmpty() || !dir.exists())
        return;
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Only files whose upper-cased name is an expected entry are deleted; other files in the
        // folder are left alone.
        if (!entradas.contains(nome.toUpper()))
            continue;
        const QString caminho = dir.filePath(nome);
        // Owner write permission is added first so read-only extracted files can still be removed.
        QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner);
        QFile::remove(caminho);
    }
}

QString TImportacaoIndices::Caminho(const QString& pasta, const QString& entrada) const {
    // Finds the name the archive used for an upper-case entry, so entries stored in lower or mixed
    // case are opened as they were extracted. Without a match the entry name itself is used.
    for (const QString& nome : m_Nomes)
        if (nome.toUpper() == entrada)
            return QDir(pasta).filePath(nome);
    return QDir(pasta).filePath(entrada);
}

bool TImportacaoIndices::Importar(const QString& arquivoZip, const QString& pasta) {
    m_CodigoErro.clear();
    m_TextoErro.clear();
    // Cleared so Caminho never uses a previous archive's names.
    m_Nomes.clear();
    // mkpath also succeeds when the folder already exists.
    if (pasta.trimmed().isEmpty() || !QDir().mkpath(pasta))
        return Falhar(QStringLiteral("0227"), QStringLiteral("A pasta de trabalho não pode ser criada."));
    if (m_Progresso != nullptr)
        m_Progresso->MarcarEtapa(1);
    // Cleared before, so files left by an earlier run cannot pass for this archive's, and cleared
    // again afterwards whatever the result.
    ExcluirArquivos(pasta);
    // Carregar runs only when Verificar has accepted the archive.
    const bool importado = Verificar(arquivoZip, pasta) && Carregar(pasta);
    ExcluirArquivos(pasta);
    return importado;
}

bool TImportacaoIndices::Verificar(const QString& arquivoZip, const QString& pasta) {
    if (!QFileInfo(arquivoZip).isFile())
        return Falhar(kRecusado, QStringLiteral("Arquivo de índices não encontrado."));
    TArquivoZip zip;
    if (!zip.Listar(arquivoZip, m_Nomes))
        return Falhar(kRecusado, QStringLiteral("O arquivo não é um arquivo zip legível: %1").arg(zip.Erro()));
    QStringList esperadas = TArquivosIndice::Entradas();
    // Equal counts plus each name removing one expected entry means exactly the expected set. With
    // expected A and B, an archive holding a and A passes the count, but its second name finds A
    // already removed and is refused.
    if (m_Nomes.size() != esperadas.size())
        return Falhar(kRecusado, QStringLiteral("O arquivo tem %1 entradas; um arquivo de índices tem %2.")
                                     .arg(m_Nomes.size())
                                     .arg(esperadas.size()));
    for (const QString& nome : m_Nomes)
        if (!esperadas.removeOne(nome.toUpper()))
            return Falhar(kRecusado, QStringLiteral("Entrada inesperada no arquivo: %1").arg(nome));
    // Only the listed names are extracted.
    if (!zip.Extrair(arquivoZip, pasta, m_Nomes, QString()))
        return Falhar(kRecusado, QStringLiteral("O arquivo não pôde ser extraído: %1").arg(zip.Erro()));
    for (const TParIndice& par : TArquivosIndice::Pares()) {
        const QString dados = Caminho(pasta, par.dados);
        const QString controle = Caminho(pasta, par.controle);
        if (!QFileInfo(dados).isFile() || !QFileInfo(controle).isFile())
            return Falhar(kRecusado, QStringLiteral("Falta o arquivo %1 ou %2.").arg(par.dados, par.controle));
        const QString esperado = TNumeroVerificacaoIndice::NumeroArquivo(dados);
        // An empty control number counts as a mismatch, so a data file whose number cannot be
        // computed is refused.
        if (esperado.isEmpty() || PrimeiraLinha(controle) != esperado)
            return Falhar(kRecusado,
                          QStringLiteral("O número de controle de %1 não confere com o arquivo %2.")
                              .arg(par.controle, par.dados));
    }
    return true;
}

bool TImportacaoIndices::Carregar(const QString& pasta) {
    bool carregado = false;
    try {
        carregado = Substituir(pasta);
    } catch (const TInterrompida&) {
        Falhar(kRecusado, QStringLiteral("Importação interrompida."));
    } catch (const EBancoDados& falha) {
        Falhar(kRecusado, QString::fromStdString(falha.what()));
    }
    if (!carregado) {
        // After the rollback the dates are those of the tables as they were.
        try {
            // A failure of this reload is ignored so the message of the original failure is kept.
            TAmbiente::Instancia().RecarregarDatas(m_Banco);
        } catch (const EBancoDados&) {
        }
    }
    return carregado;
}

bool TImportacaoIndices::Substituir(const QString& pasta) {
    // Called after each accepted statement; on cancellation it throws out of the load before
    // Confirmar.
    const auto avancar = [this] {
        if (m_Progresso == nullptr)
            return;
        if (m_Progresso->Cancelado())
            throw TInterrompida();
        m_Progresso->Avancar(false);
    };
    if (m_Progresso != nullptr) {
        m_Progresso->MarcarEtapa(2);
        // The maximum is the number of statements in all data files, counted before the
        // transaction and capped at INT_MAX to fit the int.
        qint64 total = 0;
        for (const TParIndice& par : TArquivosIndice::Pares())
            total += TLeitorComandos::Contar(Caminho(pasta, par.dados));
        m_Progresso->DefinirMaximo(static_cast<int>(std::min<qint64>(total, INT_MAX)));
    }
    // A refused statement returns before Confirmar, so the deletes and rows so far are not
    // confirmed, and Carregar then reloads the dates.
    TEscopoTransacao escopo(m_Banco);
    for (const TParIndice& par : TArquivosIndice::Pares())
        m_Banco.Execute(QStringLiteral("DELETE FROM ") + par.tabela);
    for (const TParIndice& par : TArquivosIndice::Pares()) {
        // Each table gets its own loader, so each reads its own table's columns.
        TCargaInsercoes carga(m_Banco, par.tabela);
        if (!carga.Arquivo(Caminho(pasta, par.dados), true, avancar))
            return Falhar(kRecusado, carga.Erro());
    }
    if (m_Progresso != nullptr)
        m_Progresso->MarcarEtapa(3);
    // The open collection's payment date belonged to the replaced tables.
    m_Banco.Execute(QStringLiteral("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO"));
    // The dates are reloaded from the new tables before the complements are recalculated.
    TAmbiente::Instancia().RecarregarDatas(m_Banco);
    if (!TLimpezaComplementosSaldo(m_Banco).LimparComplementos(-1, -1, -1, 0, NullDate))
        return Falhar(kRecusado, QStringLiteral("Os complementos de saldo não puderam ser recalculados."));
    TMarcaIndicesDemonstracao(m_Banco).Limpar();
    // Confirmed only after the cleanup steps, so a failed recalculation also leaves the old tables
    // in place.
    escopo.Confirmar();
    return true;
}

/*
 * Writes and restores the backup. Gerar exports every table as one INSERT statement per row into a
 * temporary folder, together with a version file and a file of generator values, then zips them.
 * Extrair unzips them, and Restaurar, inside one transaction, empties the tables, reloads them,
 * raises the generators and can revalidate the links. Failures inside the export and the restore
 * are thrown as EBackup, and cancellation is thrown as TInterrompido. They are caught at the top
 * and turned into the code and text that Falhar stores, so every public method answers false on
 * failure.
 */
#include "TBackup.h"

#include "EBackup.h"
#include "EBancoDados.h"
#include "TArquivoZip.h"
#include "TConsultasSistema.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TEstruturaTabela.h"
#include "TInconsistencia.h"
#include "TInsercaoBackup.h"
#include "TLeitorComandos.h"
#include "TLiteralBackup.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TProgressoTarefa.h"
#include "TResultadoValidacao.h"
#include "TTabelasBackup.h"
#include "TVinculo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <climits>
#include <optional>

namespace {
// Texts kept as they are, because they are shown to the user.
const QString kDiretorioInexistente = QStringLiteral("Diretório não exite.");
const QString kArquivoInvalido = QStringLiteral("Arquivo de Backup inválido.");
const QString kEstruturaAlterada = QStringLiteral("Estrutura da tabela alterada.");

// Joins a folder and a file name with the platform's separator rules.
QString Caminho(const QString& pasta, const QString& arquivo) {
    return QDir(pasta).filePath(arquivo);
}

// The first line of a text file, trimmed; nothing when the file cannot be read.
std::optional<QString> PrimeiraLinha(const QString& arquivo) {
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(entrada.readLine()).trimmed();
}

// Thrown from Avancar when the user cancels. Being an EBackup, it unwinds to the same catch as any
// other backup failure, with code "0104".
class TInterrompido : public EBackup {
public:
    TInterrompido() : EBackup(QStringLiteral("0104"), QStringLiteral("Operação interrompida.")) {}
};
} // namespace

TBackup::TBackup(TDBUtils& banco, TProgressoTarefa* progresso) : m_Banco(banco), m_Progresso(progresso) {}

// Returns false, so callers can store the error and return in one statement.
bool TBackup::Falhar(const QString& codigo, const QString& texto) {
    m_CodigoErro = codigo;
    m_TextoErro = texto;
    return false;
}

// Called once per row written or statement restored. Without a progress object it neither counts
// nor checks for cancellation.
void TBackup::Avancar() {
    if (m_Progresso == nullptr)
        return;
    if (m_Progresso->Cancelado())
        throw TInterrompido();
    m_Progresso->Avancar(false);
}

// ---------------------------------------------------------------------------------------------
// Writing

bool TBackup::Gerar(const QString& arquivoZip, const QString& pastaTemp, const QString& senha) {
    m_CodigoErro.clear();
    m_TextoErro.clear();
    ExcluirArquivos(pastaTemp);
    if (m_Progresso != nullptr)
        m_Progresso->MarcarEtapa(1);
    const bool exportado = Exportar(pastaTemp);
    // Any export failure is reported as "0107", replacing the code Exportar stored, even "0104"
    // for a cancellation, while keeping its text.
    if (!exportado) {
        ExcluirArquivos(pastaTemp);
        m_CodigoErro = QStringLiteral("0107");
        return false;
    }
    QStringList arquivos;
    // Only the files that exist are zipped. The marker table's file, for example, is written only
    // when that table exists.
    for (const QString& nome : TTabelasBackup::NomesArquivos())
        if (QFileInfo::exists(Caminho(pastaTemp, nome)))
            arquivos << Caminho(pastaTemp, nome);
    if (m_Progresso != nullptr)
        m_Progresso->MarcarEtapa(2);
    TArquivoZip zip;
    // The old archive is removed first, so a failure never leaves a stale archive that looks
    // current.
    QFile::remove(arquivoZip);
    const bool compactado = zip.Compactar(arquivoZip, arquivos, senha);
    // The temporary files are deleted whether or not zipping worked; a failed archive is also
    // removed.
    ExcluirArquivos(pastaTemp);
    if (!compactado) {
        QFile::remove(arquivoZip);
        return Falhar(QStringLiteral("0252"), zip.Erro());
    }
    return true;
}

// Exports into an existing folder. The transaction scope keeps every table and generator read in
// one transaction, which is confirmed only after everything is written.
bool TBackup::Exportar(const QString& pasta) {
    m_CodigoErro.clear();
    m_TextoErro.clear();
    if (!QDir(pasta).exists())
        return Falhar(QStringLiteral("0107"), kDiretorioInexistente);
    try {
        TEscopoTransacao escopo(m_Banco);
        QFile versao(Caminho(pasta, TTabelasBackup::Versao()));
        const QString texto = TConsultasSistema(m_Banco).TextoVersao(true);
        // The version line ends in CRLF; VerificarVersao later reads back only the trimmed first
        // line.
        if (!versao.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            versao.write(texto.toUtf8() + "\r\n") < 0)
            return Falhar(QStringLiteral("0107"), QStringLiteral("Erro ao criar arquivo de versão"));
        versao.close();

        QStringList tabelas = TTabelasBackup::Atuais();
        // The marker table is exported only when its structure can be read, that is when the table
        // exists in this database.
        if (!TEstruturaTabela::Ler(m_Banco, TTabelasBackup::Marca()).isEmpty())
            tabelas << TTabelasBackup::Marca();
        // The progress maximum is the total row count of all tables, capped at INT_MAX so the cast
        // to int cannot overflow.
        if (m_Progresso != nullptr) {
            qint64 total = 0;
            for (const QString& tabela : tabelas)
                total += m_Banco.Query(QStringLiteral("SELECT COUNT(*) FROM ") + tabela)->Valor(0).AsInt64();
            m_Progresso->DefinirMaximo(static_cast<int>(std::min<qint64>(total, INT_MAX)));
        }
        for (const QString& tabela : tabelas)
            ExportarTabela(pasta, tabela);
        ExportarGeradores(pasta);
        escopo.Confirmar();
        return true;
    } catch (const EBackup& falha) {
        return Falhar(falha.Codigo(), falha.Texto());
    } catch (const EBancoDados& falha) {
        return Falhar(QStringLiteral("0107"), QString::fromStdString(falha.what()));
    }
}

// Each row becomes one line, "INSERT INTO table (columns) VALUES (literals);". Only the copyable
// columns are written, in the order TEstruturaTabela gives.
void TBackup::ExportarTabela(const QString& pasta, const QString& tabela) {
    const QList<TColunaBackup> colunas = TEstruturaTabela::Copiaveis(m_Banco, tabela);
    QFile saida(Caminho(pasta, TTabelasBackup::Arquivo(tabela)));
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EBackup(QStringLiteral("0107"), QStringLiteral("Erro ao criar o arquivo da tabela ") + tabela);
    QStringList nomes;
    for (const TColunaBackup& coluna : colunas)
        nomes << coluna.nome;
    const QString cabeca = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                           nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");
    bool gravou = true;
    m_Banco.Percorrer(QStringLiteral("SELECT ") + nomes.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM ") + tabela,
                      {}, [&](const auto& linha) {
                          QString texto = cabeca;
                          for (int i = 0; i < colunas.size(); ++i) {
                              if (i > 0)
                                  texto += QStringLiteral(", ");
                              texto += TLiteralBackup::Escrever(linha[static_cast<size_t>(i)], colunas[i]);
                          }
                          texto += QStringLiteral(");\n");
                          gravou = saida.write(texto.toUtf8()) >= 0;
                          // Avancar runs only after a successful write, and it may throw when the
                          // user cancels.
                          if (gravou)
                              Avancar();
                          return gravou;
                      });
    // The flush makes a failure to write buffered data surface here, not unnoticed at close.
    if (!gravou || !saida.flush())
        throw EBackup(QStringLiteral("0107"), QStringLiteral("Erro ao gravar o arquivo da tabela ") + tabela);
}

// Writes one "NAME=value" line per generator, e.g. "GEN_X=42".
void TBackup::ExportarGeradores(const QString& pasta) {
    QFile saida(Caminho(pasta, TTabelasBackup::Geradores()));
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EBackup(QStringLiteral("0107"), QStringLiteral("Erro ao criar o arquivo dos geradores"));
    for (const QString& gerador : TEstruturaTabela::Geradores(m_Banco)) {
        // Names that are not simple identifiers are skipped, because the name is placed directly
        // into the SQL text.
        if (!TEstruturaTabela::IdentificadorSimples(gerador))
            continue;
        const qint64 valor =
            m_Banco.Query(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(gerador))
                ->Valor(0)
                .AsInt64();
        saida.write(QStringLiteral("%1=%2\r\n").arg(gerador).arg(valor).toUtf8());
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

bool TBackup::Extrair(const QString& arquivoZip, const QString& pastaTemp, const QString& senha) {
    m_CodigoErro.clear();
    m_TextoErro.clear();
    if (!QFileInfo(arquivoZip).isFile())
        return Falhar(QStringLiteral("0251"), QString());
    ExcluirArquivos(pastaTemp);
    TArquivoZip zip;
    if (!zip.Extrair(arquivoZip, pastaTemp, TTabelasBackup::NomesArquivos(), senha)) {
        ExcluirArquivos(pastaTemp);
        return Falhar(QStringLiteral("0104"), zip.Erro());
    }
    return true;
}

void TBackup::ExcluirArquivos(const QString& pasta) {
    for (const QString& nome : TTabelasBackup::NomesArquivos())
        QFile::remove(Caminho(pasta, nome));
}

// The backup is complete only when every table of the chosen list has its file. The marker,
// version and generator files are not required here.
bool TBackup::ArquivosCompletos(const QString& pasta, bool antigo) {
    for (const QString& tabela : antigo ? TTabelasBackup::Antigas() : TTabelasBackup::Atuais())
        if (!QFileInfo(Caminho(pasta, TTabelasBackup::Arquivo(tabela))).isFile())
            return false;
    return true;
}

// Mode 1 accepts any version file whose first line starts with "1.3.3". Any other mode needs the
// line to equal the current full version text and to share its first five characters with the
// short version text.
bool TBackup::VerificarVersao(const QString& pasta, int modo) {
    const auto linha = PrimeiraLinha(Caminho(pasta, TTabelasBackup::Versao()));
    // An unreadable or missing version file never matches.
    if (!linha)
        return false;
    if (modo == 1)
        return linha->left(5) == QLatin1String("1.3.3");
    const QString atual = TConsultasSistema(m_Banco).TextoVersao(true).trimmed();
    const QString versao = TConsultasSistema(m_Banco).TextoVersao(false).trimmed();
    return !atual.isEmpty() && *linha == atual && linha->left(5) == versao.left(5);
}

// Deletes the marker table's rows first, when that table exists. The other tables are emptied in
// the reverse of the order in which they are loaded.
void TBackup::ExcluirTudo() {
    if (!TEstruturaTabela::Ler(m_Banco, TTabelasBackup::Marca()).isEmpty())
        m_Banco.Execute(QStringLiteral("DELETE FROM ") + TTabelasBackup::Marca());
    const QStringList tabelas = TTabelasBackup::Atuais();
    for (auto tabela = tabelas.crbegin(); tabela != tabelas.crend(); ++tabela)
        m_Banco.Execute(QStringLiteral("DELETE FROM ") + *tabela);
}

// Restores the tables from the extracted files. versaoDiferente turns on revalidation, and
// revalidar chooses a full revalidation over only resetting the links' validation.
bool TBackup::Restaurar(const QString& pasta, bool versaoDiferente, bool revalidar) {
    m_CodigoErro.clear();
    m_TextoErro.clear();
    m_Inconsistencias = false;
    if (!QDir(pasta).exists())
        return Falhar(QStringLiteral("0104"), kDiretorioInexistente);
    if (!ArquivosCompletos(pasta))
        return Falhar(QStringLiteral("0104"), kArquivoInvalido);
    const QString arquivoMarca = Caminho(pasta, TTabelasBackup::Arquivo(TTabelasBackup::Marca()));
    QStringList tabelas = TTabelasBackup::Atuais();
    try {
        qint64 total = 0;
        // The marker table takes part only when its file exists and holds at least one statement.
        const bool comMarca = QFileInfo(arquivoMarca).isFile() && TLeitorComandos::Contar(arquivoMarca) > 0;
        if (comMarca) {
            // Data definition cannot share the restore's transaction: the table is made first.
            TMarcaIndicesDemonstracao(m_Banco).GarantirTabela();
            tabelas << TTabelasBackup::Marca();
        }
        // The progress maximum is the number of statements across the files, capped at INT_MAX.
        if (m_Progresso != nullptr) {
            for (const QString& tabela : tabelas)
                total += TLeitorComandos::Contar(Caminho(pasta, TTabelasBackup::Arquivo(tabela)));
            m_Progresso->DefinirMaximo(static_cast<int>(std::min<qint64>(total, INT_MAX)));
        }
        // Deleting, loading, the generator values and revalidation all run in this one
        // transaction. Any exception skips Confirmar, so Restaurar answers false.
        TEscopoTransacao escopo(m_Banco);
        ExcluirTudo();
        for (const QString& tabela : tabelas)
            RestaurarTabela(pasta, tabela);
        AjustarGeradores(pasta);
        if (versaoDiferente)
            Revalidar(revalidar);
        escopo.Confirmar();
        return true;
    } catch (const EBackup& falha) {
        return Falhar(falha.Codigo(), falha.Texto());
    } catch (const EBancoDados& falha) {
        return Falhar(QStringLiteral("0104"), QString::fromStdString(falha.what()));
    }
}

// Loads one table's file statement by statement and returns how many statements it held. The first
// statement fixes the column list and builds one parameterized INSERT. Every statement is then run
// with its own values as parameters.
qint64 TBackup::RestaurarTabela(const QString& pasta, const QString& tabela) {
    const QString arquivo = TTabelasBackup::Arquivo(tabela);
    TLeitorComandos leitor(Caminho(pasta, arquivo));
    if (!leitor.Aberto())
        throw EBackup(QStringLiteral("0104"), kArquivoInvalido);
    QHash<QString, TColunaBackup> daTabela;
    for (const TColunaBackup& coluna : TEstruturaTabela::Copiaveis(m_Banco, tabela))
        daTabela.insert(coluna.nome, coluna);

    QStringList colunas;
    QList<TColunaBackup> tipos;
    QString sql;
    qint64 linhas = 0;
    QString comando;
    while (leitor.Proximo(comando)) {
        ++linhas;
        const auto insercao = TInsercaoBackup::Interpretar(comando);
        // Builds the message for a bad statement. For example, the third statement of file F gives
        // "Arquivo de Backup inválido. (F, comando 3): " followed by the reason.
        const auto recusar = [&](const QString& motivo) {
            return EBackup(QStringLiteral("0104"), QStringLiteral("%1 (%2, comando %3): %4")
                                                       .arg(kArquivoInvalido, arquivo)
                                                       .arg(linhas)
                                                       .arg(motivo));
        };
        if (!insercao)
            throw recusar(QStringLiteral("não é uma inclusão de linha"));
        if (insercao->Tabela() != tabela)
            throw recusar(QStringLiteral("inclusão em outra tabela (%1)").arg(insercao->Tabela()));
        if (sql.isEmpty()) {
            // The first statement's columns must be the table's: a column of either that the
            // other lacks means another structure.
            for (const QString& nome : daTabela.keys())
                if (!insercao->Colunas().contains(nome))
                    throw EBackup(QStringLiteral("0479"), kEstruturaAlterada);
            for (const QString& nome : insercao->Colunas()) {
                // A column the table lacks, or a column listed twice, also means another
                // structure; both are "0479".
                if (!daTabela.contains(nome) || colunas.contains(nome))
                    throw EBackup(QStringLiteral("0479"), kEstruturaAlterada);
                colunas << nome;
                tipos << daTabela.value(nome);
            }
            QStringList marcadores;
            for (int i = 0; i < colunas.size(); ++i)
                marcadores << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                  colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                  marcadores.join(QStringLiteral(", ")) + QStringLiteral(")");
        } else if (insercao->Colunas() != colunas) {
            throw recusar(QStringLiteral("colunas diferentes das do primeiro comando"));
        }
        TParametros parametros;
        parametros.reserve(static_cast<size_t>(colunas.size()));
        for (int i = 0; i < colunas.size(); ++i) {
            // Each literal is read by its column's type; a literal that does not fit that type
            // rejects the statement.
            auto valor = TLiteralBackup::Ler(insercao->Valores()[i], tipos[i]);
            if (!valor)
                throw recusar(QStringLiteral("valor inválido para %1").arg(colunas[i]));
            parametros.push_back(std::move(*valor));
        }
        m_Banco.Execute(sql, parametros);
        Avancar();
    }
    // A file that ends inside an unterminated text literal is rejected, even though every complete
    // statement was already run.
    if (leitor.Incompleto())
        throw EBackup(QStringLiteral("0104"),
                      QStringLiteral("%1 (%2): texto não terminado").arg(kArquivoInvalido, arquivo));
    return linhas;
}

// Reads the generator file, if there is one. Every line must be "NAME=number" for a known
// generator with a simple name, or the restore fails with that line.
void TBackup::AjustarGeradores(const QString& pasta) {
    // Generators are not undone by a rollback, so they are only ever raised: a failed restore
    // then leaves numbers that skip some values, never numbers that repeat.
    QHash<QString, qint64> valores;
    QFile entrada(Caminho(pasta, TTabelasBackup::Geradores()));
    const QStringList conhecidos = TEstruturaTabela::Geradores(m_Banco);
    if (entrada.open(QIODevice::ReadOnly)) {
        while (!entrada.atEnd()) {
            const QString linha = QString::fromUtf8(entrada.readLine()).trimmed();
            if (linha.isEmpty())
                continue;
            const qsizetype igual = linha.indexOf(QLatin1Char('='));
            bool numero = false;
            const qint64 valor = linha.mid(igual + 1).toLongLong(&numero);
            const QString nome = linha.left(igual);
            // indexOf gives -1 when there is no '=' and 0 when the name is empty, so "igual <= 0"
            // rejects both. For "GEN_X=42", igual is 5, the name is "GEN_X" and the value is 42.
            if (igual <= 0 || !numero || !conhecidos.contains(nome) ||
                !TEstruturaTabela::IdentificadorSimples(nome))
                throw EBackup(
                    QStringLiteral("0104"),
                    QStringLiteral("%1 (%2): %3").arg(kArquivoInvalido, TTabelasBackup::Geradores(), linha));
            valores.insert(nome, valor);
        }
    }
    // The inconsistencies' numbers go on after the restored rows even without the file.
    const QString geradorInconsistencias = QStringLiteral("GEN_SFGTBG18_ARQUIVO_ID");
    if (conhecidos.contains(geradorInconsistencias)) {
        const qint64 maior = m_Banco
                                 .Query(QStringLiteral("SELECT COALESCE(MAX(NU_INCONSISTENCIA), 0) FROM "
                                                       "SFGTBG18_INCONSISTENCIA_ARQUIVO"))
                                 ->Valor(0)
                                 .AsInt64();
        // This generator gets the larger of the highest restored NU_INCONSISTENCIA and its value
        // in the file.
        valores.insert(geradorInconsistencias, std::max(maior, valores.value(geradorInconsistencias, 0)));
    }
    for (auto item = valores.cbegin(); item != valores.cend(); ++item) {
        const qint64 atual =
            m_Banco.Query(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(item.key()))
                ->Valor(0)
                .AsInt64();
        // The generator is raised by the difference. For example, a current value of 10 and a
        // target of 42 adds 32, while a target below the current value changes nothing.
        if (item.value() > atual)
            m_Banco.Query(
                QStringLiteral("SELECT GEN_ID(%1, CAST(? AS BIGINT)) FROM RDB$DATABASE").arg(item.key()),
                {item.value() - atual});
    }
}

// With revalidar, the inconsistencies of kind 3 are deleted and every restored link is validated
// again, and m_Inconsistencias records whether any were found. Without it, the links' validation
// is only recorded through GravarValidacao. Any failure throws, so the whole restore fails.
void TBackup::Revalidar(bool revalidar) {
    TVinculo vinculos(&m_Banco);
    if (revalidar) {
        TInconsistencia::ExcluirInconsistencias(3, &m_Banco);
        if (!vinculos.ListarTodos())
            throw EBackup(QStringLiteral("0104"), QStringLiteral("Falha ao ler os vínculos restaurados."));
        TResultadoValidacao resultado;
        // Validation is skipped when no links were restored, and the result then stays as
        // initialised.
        if (vinculos.Quantidade() > 0 && !vinculos.ValidarCadastro(true, nullptr, resultado))
            throw EBackup(QStringLiteral("0104"),
                          QStringLiteral("Falha ao revalidar os vínculos restaurados."));
        m_Inconsistencias = resultado.encontrado;
    } else if (!vinculos.GravarValidacao(true, false)) {
        throw EBackup(QStringLiteral("0104"), QStringLiteral("Falha ao reiniciar a validação dos vínculos."));
    }
}

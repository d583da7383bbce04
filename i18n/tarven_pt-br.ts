<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Buscar receitas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Carregando as receitas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Não foi possível carregar as receitas. Conecte-se à internet e abra o Álbum de novo; depois de carregadas, elas ficam neste computador.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 receitas</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Nenhuma receita corresponde.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Escolha uma receita para ver como fabricá-la.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Fabricação</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Como obter</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Não há informações de receita para este item.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Instalado, versão incerta</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>O Minecraft Launcher está aberto. Escolha seu perfil do Fabric e clique em Jogar.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>O Minecraft Launcher não abriu. Abra-o você mesmo e escolha seu perfil do Fabric.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>A permissão não foi concedida, então nada foi executado.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Isso ainda não funciona neste computador.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Não deu certo.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 arquivos movidos para a Lixeira. Esvazie a Lixeira para recuperar o espaço.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Arquivos temporários</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Memória livre agora</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>A memória (RAM) é a mesa de trabalho temporária que o computador usa enquanto os apps estão abertos.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Liberando</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Liberar memória</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Memória liberada: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Processos em segundo plano são programas que rodam discretamente nos bastidores.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Pausar apps selecionados</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Nada é pausado até você escolher. Tudo volta a rodar quando o Pelmont é fechado.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Ainda não sabemos o que este programa faz</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 e seus auxiliares</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Seu trabalho</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Escolha seu trabalho</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Priorizado</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Priorizar este trabalho</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>Prioridade de CPU significa que o computador cuida primeiro do seu trabalho principal.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Mudança de velocidade</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Mudança na taxa de quadros</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>O cache são anotações temporárias deixadas por apps que não são mais necessárias.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Só vão para a Lixeira os arquivos sem uso há 7 dias, então você pode recuperá-los. Seus documentos e trabalhos salvos nunca são tocados.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Sem uso há 7 dias: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Limpar arquivos temporários</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Descobrir</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
</TS>
